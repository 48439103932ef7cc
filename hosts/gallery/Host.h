#pragma once

// What the framework expects of its host, as the gallery gives it: the default database, the settings lists and the
// hook through which settings are read.

#include <memory>

namespace korvale::gallery {

class TSampleServer;

class THost {
public:
    /// Shows the sample data of the server, or none if it is null.
    explicit THost(std::unique_ptr<TSampleServer> server);
    ~THost();

private:
    std::unique_ptr<TSampleServer> FServer;
};

/// Whether the default database is connected to the sample data.
bool HasSampleData();

/// Changes the user's setting and starts the skin manager anew, which loads the skin from the database in the
/// background.
void SwitchSkin(bool isOn);

} // namespace korvale::gallery
