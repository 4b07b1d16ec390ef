#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/platform/HttpFetch.h"
#include "engine/platform/WebAddress.h"

// https goes anywhere; plain http only to a numeric loopback address; nothing else is
// fetched, and malformed or credential-carrying addresses are not addresses at all.
TEST(WebAddress, OnlyHttpsOrLoopbackHttpIsFetched) {
    struct Case {
        const char* url;
        bool fetchable;
    } cases[] = {
        {"https://cdn.example/v/3.mp4", true},
        {"HTTPS://CDN.EXAMPLE:8443/v.mp4", true},
        {"http://127.0.0.1:8000/remote.json", true},
        {"http://127.45.6.7/x", true},
        {"http://[::1]:9000/x", true},
        {"http://localhost/x", false},  // a name can be pointed anywhere
        {"http://cdn.example/v.mp4", false},
        {"http://10.0.0.1/x", false},
        {"http://[::2]/x", false},
        {"http://128.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://user:pw@cdn.example/x", false},
        {"https://cdn.example:99999/x", false},
        {"https://cdn example/x", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::WebAddress::Parse(c.url).IsFetchable(), c.fetchable) << c.url;
    EXPECT_EQ(eng::WebAddress::Parse("http://[::1]:9000/a?b").port, 9000);
    EXPECT_EQ(eng::WebAddress::Parse("http://[::1]:9000/a?b").path, "/a?b");
}

// file:// reads only inside the folders named (the bundled documents), also when the
// address climbs out with "..".
TEST(WebAddress, FileAddressesStayInsideTheirRoots) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("gloam_web_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "docs");
    std::ofstream(root / "docs" / "remote.json") << R"({"adduration": "20"})";
    std::ofstream(root / "outside.json") << "{}";

    eng::HttpFetch::Request r;
    r.fileRoots = {root / "docs"};
    r.url = "file://" + (root / "docs" / "remote.json").string();
    eng::HttpFetch::Result ok = eng::HttpFetch::Run(r);
    EXPECT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(ok.body, R"({"adduration": "20"})");

    for (std::string url : {"file://" + (root / "docs" / ".." / "outside.json").string(),
                            "file://" + (root / "outside.json").string(), std::string("file:///etc/hostname")}) {
        r.url = url;
        eng::HttpFetch::Result no = eng::HttpFetch::Run(r);
        EXPECT_FALSE(no.ok) << url;
        EXPECT_TRUE(no.refused) << url;
    }
    r.url = "file://" + (root / "docs" / "remote.json").string();
    r.maxBytes = 4;
    EXPECT_FALSE(eng::HttpFetch::Run(r).ok) << "larger than the cap";
    fs::remove_all(root);
}

// A refused address is never handed to the network, and says why.
TEST(WebAddress, RefusedAddressesAreNotFetched) {
    eng::HttpFetch::Request r;
    for (const char* url : {"http://gloamreach.invalid/remote.json", "gopher://127.0.0.1/x", "not an address"}) {
        r.url = url;
        eng::HttpFetch::Result res = eng::HttpFetch::Run(r);
        EXPECT_TRUE(res.refused) << url;
        EXPECT_FALSE(res.ok) << url;
        EXPECT_NE(res.error.find("refused"), std::string::npos) << res.error;
    }
}
