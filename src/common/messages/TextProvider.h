#pragma once

// Hands out texts by key from an INI catalogue that is compiled into the library. A section is a language.

#include "platform/IniFile.h"

#include <memory>

namespace korvale {

// Reads the escapes \\, \r and \n, in this order.
class TMemIniFileEx : public TMemIniFile {
public:
    QString ReadString(const QString& section, const QString& key, const QString& fallback) const override;
};

class TTextProvider {
public:
    virtual ~TTextProvider() = default;

    virtual void LoadTexts() = 0;
    virtual void LoadTexts(const QString& languageName) = 0;

    // A missing key gives a text that says so.
    virtual QString GetText(const QString& key) = 0;

    // A missing key leaves `value` as it is, unless it is empty.
    virtual void GetText(QString& value, const QString& key) = 0;
};

class TExeIniTextProvider : public TTextProvider {
public:
    // A name of fewer than two characters stands for "NVMSG".
    TExeIniTextProvider(const QString& name, QString languageName);

    // Both raise EResNotFound when the library holds no catalogue of that name.
    void LoadTexts() override;
    void LoadTexts(const QString& languageName) override;

    QString GetText(const QString& key) override;
    void GetText(QString& value, const QString& key) override;

private:
    QString FName;
    QString FLanguageName;
    std::unique_ptr<TMemIniFileEx> FIni;
};

} // namespace korvale
