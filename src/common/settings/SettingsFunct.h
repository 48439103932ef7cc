#pragma once

// The user-interface settings that hold for every form of the process.

namespace korvale {

class TnvSettingsFunct {
public:
    // Whether Enter moves to the next control, as Tab does.
    bool KeyEnterEqualsTab() const { return FKeyEnterEqualsTab; }
    void SetKeyEnterEqualsTab(bool value) { FKeyEnterEqualsTab = value; }

private:
    bool FKeyEnterEqualsTab = false;
};

inline TnvSettingsFunct& GetSettingsFunct()
{
    static TnvSettingsFunct settings;
    return settings;
}

} // namespace korvale
