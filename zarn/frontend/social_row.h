#pragma once

#include "zarn/frontend/screen.h"

namespace adventure::menu {

/// A row of buttons that open the maker's pages in the browser, for those that have an address.
class SocialRow {
public:
    explicit SocialRow(Screen& screen);

private:
    void follow(const std::string& address);

    bool _isOpeningLink = false;
    Owner _owner;
};

} // namespace adventure::menu
