#pragma once

#include "tests/support/test_services.h"
#include "tests/support/web_server.h"

#include <gmock/gmock.h>

namespace test {

/// The services, beside a stand-in for the web service that knows every way to let them down.
class WebTest : public ::testing::Test, public TestServices {
protected:
    struct Trouble {
        std::string url;
        engine::Duration timeout = 30s;
    };

    /// Addresses that fail when `ending` is added to them. Those that answer with a bad status say
    /// `plausible`, which would otherwise have meant success.
    std::vector<Trouble> troubles(const std::string& plausible, const std::string& ending = {}) {
        server.answer("/broken" + ending, plausible, 500);
        server.answer("/refusing" + ending, "0");
        server.answer("/silent" + ending, "");
        server.answer("/chatty" + ending, "<html>Please sign in to use this network</html>");
        server.talkRubbish("/noisy" + ending);
        server.hang("/hanging" + ending);
        return {{WebServer::refusingUrl("/shut")}, {server.url("/broken")},
                {server.url("/refusing")},         {server.url("/silent")},
                {server.url("/chatty")},           {server.url("/noisy")},
                {server.url("/hanging"), 200ms}};
    }

    /// The names that hold a text, of the files in one of the roots.
    std::vector<std::string> namesWith(std::string_view text,
                                       engine::Root root = engine::Root::Documents) {
        auto names = Pondrel::files().list({"", root});
        std::erase_if(names, [text](const auto& name) { return name.find(text) == name.npos; });
        return names;
    }

    WebServer server;
    engine::Owner owner;
};

} // namespace test
