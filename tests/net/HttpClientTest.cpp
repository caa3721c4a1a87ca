// The engine's HTTP client against loopback servers that answer, fail, cut, flood or never answer.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/LoopbackServer.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"

namespace {

using eng::net::HttpClient;
using eng::net::HttpRequest;
using eng::net::HttpResponse;
using testing_support::LoopbackServer;

// Pumps until every call was answered; a bound in real time only so a broken client fails instead of hanging.
void PumpUntilDone(HttpClient& client) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (client.Pending() > 0 && std::chrono::steady_clock::now() < end) {
        // Callbacks run inside Pump, on the thread that calls it, so without this loop no answer
        // would reach the test.
        client.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(client.Pending(), 0u) << "calls still unanswered";
}

// Makes one call look synchronous. The callback writes to a local by reference, so the pumping has
// to finish before the function returns. The preset error text shows up in a failure message if
// the callback never ran.
HttpResponse Call(HttpClient& client, HttpRequest request = {}) {
    if (request.target.empty()) request.target = "/x";
    HttpResponse got;
    got.error = "callback never ran";
    client.Send(request, [&](const HttpResponse& r) { got = r; });
    PumpUntilDone(client);
    return got;
}

TEST(HttpClient, AnAnswerOfAnyStatusIsAnAnswerAndKeepsTheConnection) {
    std::vector<std::string> heads;
    std::mutex mutex;
    LoopbackServer server([&](int socket, const std::string& head) {
        {
            // The handler does not run on the test's thread, so the list is locked while it grows.
            // It is read below only after both calls were answered, and each head is stored before
            // its answer is sent.
            std::lock_guard lock(mutex);
            heads.push_back(head);
        }
        bool fail = head.find("/fail") != std::string::npos;
        LoopbackServer::SendAll(socket, LoopbackServer::Answer(fail ? 500 : 200, fail ? R"({"error":"x"})" : "{}"));
    });
    // The base path ends in a slash and the target begins with one; they must join as /base/ok,
    // with a single slash.
    HttpClient client(server.url() + "/base/");
    HttpRequest post;
    post.method = "POST";
    post.target = "/ok";
    post.body = R"({"a":1})";
    post.headers = {{"Authorization", "Bearer t"}};
    HttpResponse ok = Call(client, post);
    EXPECT_TRUE(ok.answered()) << ok.error;
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "{}");
    HttpRequest fail;
    fail.target = "/fail";
    HttpResponse error = Call(client, fail);
    EXPECT_TRUE(error.answered()) << error.error;
    EXPECT_EQ(error.status, 500);
    EXPECT_EQ(error.body, R"({"error":"x"})");
    EXPECT_EQ(server.accepted(), 1) << "both calls go over one kept-alive connection";
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_NE(heads[0].find("POST /base/ok HTTP/1.1"), std::string::npos) << heads[0];
    EXPECT_NE(heads[0].find("Authorization: Bearer t"), std::string::npos) << heads[0];
    // The request set only the Authorization header, so the client adds the content type itself.
    EXPECT_NE(heads[0].find("Content-Type: application/json"), std::string::npos) << heads[0];
}

// When no complete answer arrives the status stays 0 and the error says why. This sets a failed
// call apart from a server's own 500, which counts as an answer.
TEST(HttpClient, FailuresComeBackAsErrorsThatSayWhat) {
    struct Case {
        const char* name;
        LoopbackServer::Behaviour behaviour;
        const char* error;
    };
    const std::string big(64 * 1024, 'x');
    const Case cases[] = {
        {"never answers", [](int, const std::string&) {}, "timed out"},
        {"cuts the answer",
         [](int s, const std::string&) {
             // Announces 50 bytes but sends 4, so the client must notice that the body is
             // incomplete when the connection ends.
             LoopbackServer::SendAll(s, "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{\"a\"");
             ::shutdown(s, SHUT_RDWR);
         },
         "connection closed"},
        {"closes at once", [](int s, const std::string&) { ::shutdown(s, SHUT_RDWR); }, "connection closed"},
        {"sends too much",
         [&](int s, const std::string&) { LoopbackServer::SendAll(s, LoopbackServer::Answer(200, big)); }, "too large"},
        {"is not HTTP", [](int s, const std::string&) { LoopbackServer::SendAll(s, "hello\r\n\r\n"); }, ""},
    };
    for (const Case& c : cases) {
        LoopbackServer server(c.behaviour);
        // A time-out of 0.3 s keeps the silent server's case short, and the limit of 16 KiB is a
        // quarter of the 64 KiB body that must be refused.
        HttpClient client(server.url(), {0.3, 16 * 1024});
        HttpResponse r = Call(client);
        EXPECT_FALSE(r.answered()) << c.name;
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
    }
}

TEST(HttpClient, AServerThatIsDownOrAnUnusableAddressIsAnError) {
    int port;
    {
        LoopbackServer gone([](int, const std::string&) {});
        // The port was just in use and its server is gone at the end of this block, so a
        // connection to it is refused at once and needs no time-out.
        port = gone.port();
    }
    HttpClient down("http://127.0.0.1:" + std::to_string(port));
    EXPECT_NE(Call(down).error.find("refused"), std::string::npos);
    // These fail on the address itself: an unsupported scheme, an empty host, port 0, and 99999,
    // which is above the highest port, 65535.
    for (const char* url : {"https://127.0.0.1:1", "http://:80", "http://host:0", "http://host:99999", "ftp://x"}) {
        HttpClient client(url);
        HttpResponse r = Call(client);
        EXPECT_NE(r.error.find("server address"), std::string::npos) << url << ": " << r.error;
    }
}

TEST(HttpClient, AKeptConnectionTheServerClosedIsOpenedAgain) {
    LoopbackServer server([](int s, const std::string&) {
        std::string answer = LoopbackServer::Answer(200, "{}");
        LoopbackServer::SendAll(s, answer);
        ::shutdown(s, SHUT_RDWR);  // as an idle keep-alive time-out would
    });
    HttpClient client(server.url());
    EXPECT_TRUE(Call(client).answered());
    // Give the close time to arrive, as it would between two calls of the game.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    HttpResponse second = Call(client);
    EXPECT_TRUE(second.answered()) << second.error;
    // The second call finds its kept connection closed and has to succeed on a new one without the
    // caller seeing an error.
    EXPECT_EQ(server.accepted(), 2);
}

TEST(HttpClient, FramesRunWhileACallWaitsAndItsAnswerRunsInAFrame) {
    std::atomic<bool> release{false};
    LoopbackServer server([&](int s, const std::string&) {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        LoopbackServer::SendAll(s, LoopbackServer::Answer(200, "{}"));
    });
    eng::World world;
    world.MakeCurrent();
    HttpClient client(server.url());
    // Attaching makes the world's steps deliver the answers, so this test never calls Pump itself.
    client.Attach(world);
    bool answered = false;
    client.Send({"GET", "/slow", "", {}}, [&](const HttpResponse& r) { answered = r.answered(); });
    // The handler is still held, so fifty steps can finish only if a step does not wait for the
    // network.
    for (int i = 0; i < 50; ++i) world.Step(0.02f);
    EXPECT_FALSE(answered) << "the call is still out";
    EXPECT_EQ(client.Pending(), 1u);
    // The handler loops until this is set, so the checks above must not leave the test early, as
    // an ASSERT would.
    release = true;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!answered && std::chrono::steady_clock::now() < end) {
        world.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST(HttpClient, DestroyingTheClientWithACallOutDoesNotWaitForIt) {
    LoopbackServer server([](int, const std::string&) {});
    // Declared outside the block because the callback refers to it and must not outlive it.
    bool ran = false;
    {
        // With a time-out of 30 s, a destructor that waited for the call would visibly hold up the
        // test. The loop below waits for the server to accept, so the call really is out when the
        // client goes.
        HttpClient client(server.url(), {30, 1024});
        client.Send({"GET", "/never", "", {}}, [&](const HttpResponse&) { ran = true; });
        while (server.accepted() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(ran) << "an answer nobody pumped is dropped";
}

}  // namespace
