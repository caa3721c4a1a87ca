// Reproductions of attacks on the HTTP layer, each of which once did harm: smuggled requests, bodies past the limit,
// slow clients, pipelining and bytes hidden in the Authorization header. Against SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "hostile_fixture.hpp"

namespace golf::backend::test {
namespace {

// Each TEST_P here becomes two tests; the PostgreSQL one skips itself when GOLF_TEST_PG_URL is
// unset or empty.
GOLF_INSTANTIATE_ENGINES(HostileTest);

using namespace std::chrono_literals;

void expect_error_answer(const std::optional<RawResponse>& r, int status, const std::string& code,
                         const std::string& context) {
  // Leaves this helper only, so a loop that calls it still runs its remaining cases.
  ASSERT_TRUE(r.has_value()) << context << ": no answer";
  EXPECT_EQ(r->status, status) << context << ": " << r->head;
  EXPECT_EQ(r->json().value("error", ""), code) << context << ": " << r->body;
}

// Peak resident memory of a process, in kB.
long peak_rss_kb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The prefix is six characters long; stol skips the blanks after it and stops before the unit.
    // VmHWM is a high-water mark, so a short spike between two readings still shows.
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  // Without such a file or line the result is negative, which the caller's ASSERT_GT turns into a
  // failure.
  return -1;
}

TEST_P(HostileTest, BodiesOfRequestsThatTakeNoneAreNeverReadAsTheNextRequest) {
  // Each request carries, as its body, a valid request that would add 500 ST if it were parsed after it.
  const std::string smuggled = add_request(500);
  const std::string length = "Content-Length: " + std::to_string(smuggled.size());
  struct Case {
    const char* name;
    std::string head;
  };
  // The last three cases make the end of the body ambiguous. With lengths 0 and N, one reading
  // takes the smuggled bytes as the body and the other as a new request. In the chunked case both
  // framings end after the same five bytes, and the request must still be refused for carrying
  // both headers.
  const Case cases[] = {
      {"GET with a body", raw_request("GET /health HTTP/1.1", {"Host: 127.0.0.1", length})},
      {"TRACE with a body", raw_request("TRACE / HTTP/1.1", {"Host: 127.0.0.1", length})},
      {"unknown method with a body", raw_request("FROB /health HTTP/1.1", {"Host: 127.0.0.1", length})},
      {"PUT with a body", raw_request("PUT /v1/currency/add HTTP/1.1", {"Host: 127.0.0.1", length})},
      {"Content-Length beside chunked",
       raw_request("POST /v1/currency/add HTTP/1.1",
                   {"Host: 127.0.0.1", "Content-Length: 5", "Transfer-Encoding: chunked"}) +
           "0\r\n\r\n"},
      {"a coding other than chunked",
       raw_request("POST /v1/currency/add HTTP/1.1", {"Host: 127.0.0.1", "Transfer-Encoding: gzip"})},
      {"two different lengths",
       raw_request("POST /v1/currency/add HTTP/1.1", {"Host: 127.0.0.1", "Content-Length: 0", length})},
  };
  for (const Case& c : cases) {
    RawHttp raw(port());
    ASSERT_TRUE(raw.send(c.head + smuggled)) << c.name;
    expect_error_answer(raw.read(), 400, "invalid_request", c.name);
    // Closing matters as much as the 400: on a connection kept open, the unread bytes would be
    // next in line to be parsed as a request.
    EXPECT_TRUE(raw.closed_by_server(5s)) << c.name << ": the connection stays open after a refused body";
  }
  EXPECT_EQ(balances()["ST"], 1000) << "a smuggled request was run";
  // The control: the same request sent on its own does add.
  RawHttp raw(port());
  // If the smuggled request were malformed, the balance would have stayed at 1000 in any case and
  // the check above would prove nothing.
  ASSERT_TRUE(raw.send(smuggled));
  auto added = raw.read();
  ASSERT_TRUE(added.has_value());
  EXPECT_EQ(added->status, 200) << added->body;
  EXPECT_EQ(balances()["ST"], 1500);
}

TEST_P(HostileTest, BodiesOverTheLimitAreAnswered413InEveryEncodingWithMemoryBounded) {
  struct Case {
    const char* name;
    std::size_t bytes;
    bool chunked;
  };
  // The title file sets max_body_bytes to 16384, so even the smallest body here is 640 times the
  // limit.
  const Case cases[] = {
      {"10 MB with Content-Length", 10u << 20, false},
      {"10 MB chunked", 10u << 20, true},
      {"300 MB chunked", 300u << 20, true},
  };
  // Taken before the first large body, because the peak never falls again and later growth is
  // measured against it.
  const long peak_before = peak_rss_kb(server_->pid());
  ASSERT_GT(peak_before, 0);
  for (const Case& c : cases) {
    RawHttp raw(port());
    std::vector<std::string> headers = {"Host: 127.0.0.1", "Content-Type: application/json",
                                        "Authorization: Bearer " + player_.ticket};
    headers.push_back(c.chunked ? "Transfer-Encoding: chunked" : "Content-Length: " + std::to_string(c.bytes));
    // 4 KB chunks, so the limit is passed by chunks adding up rather than by one large chunk.
    const std::string piece(4096, ' ');
    std::string block;
    // Chunk sizes are hexadecimal: 1000 is 4096 bytes. A block carries 16 pieces, 65536 bytes of
    // payload.
    for (int i = 0; i < 16; ++i) block += c.chunked ? "1000\r\n" + piece + "\r\n" : piece;
    // Counts payload without the chunk framing, so the sending loop compares like with like in
    // both encodings.
    const std::size_t block_bytes = 16 * piece.size();
    // These are 23 bytes, hence the chunk size 17 in hexadecimal. The spaces that follow are legal
    // JSON padding, and neither a closing brace nor a final chunk is sent, so a chunked body must
    // be refused before it ends.
    const std::string start = "{\"code\":\"ST\",\"amount\":9";
    ASSERT_TRUE(raw.send(raw_request("POST /v1/currency/add HTTP/1.1", headers) +
                         (c.chunked ? "17\r\n" + start + "\r\n" : start)));
    // Sending runs beside the read because a body this large does not fit in the socket buffers,
    // and the answer may come while most of it is still unsent.
    std::thread sender([&] {
      // Sends until all is sent or the server closes: it reads and drops the rest only for a bounded time.
      for (std::size_t sent = 0; sent + block_bytes <= c.bytes; sent += block_bytes) {
        // A failed send is a normal end here, since the server may close after its refusal.
        if (!raw.send(block)) return;
      }
    });
    auto answer = raw.read();
    // The thread borrows raw, block and c by reference, so it must end before they go out of
    // scope; destroying an unjoined thread would also abort the process.
    sender.join();
    expect_error_answer(answer, 413, "too_large", c.name);
  }
  EXPECT_EQ(balances()["ST"], 1000);
  const long peak_after = peak_rss_kb(server_->pid());
  // The bound is 32 MB, which leaves room for ordinary growth but not for holding the 300 MB body.
  EXPECT_LT(peak_after - peak_before, 32 * 1024) << "kB of peak memory added by refused bodies";
}

TEST_P(HostileTest, SlowClientsNeitherStarveOthersNorOutliveTheirDeadlines) {
  // More slow sockets than the server has workers (32 in the harness), each one header line at a time.
  std::vector<std::unique_ptr<RawHttp>> slow;
  for (int i = 0; i < 64; ++i) {
    slow.push_back(std::make_unique<RawHttp>(port()));
    // No blank line follows, so the request head stays unfinished and the server has nothing to
    // route yet.
    ASSERT_TRUE(slow.back()->send("POST /v1/currency/add HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
  }
  // Two other ways to stall: slow_body completes its head but sends 8 of the 100 bytes it
  // announced, and idle sends nothing.
  RawHttp slow_body(port()), idle(port());
  ASSERT_TRUE(slow_body.send(raw_request(
      "POST /v1/currency/add HTTP/1.1",
      {"Host: 127.0.0.1", "Authorization: Bearer " + player_.ticket, "Content-Length: 100"}, "{\"code\":")));
  for (int round = 0; round < 4; ++round) {
    // The results are ignored because the server may already have closed some of these sockets.
    for (std::size_t i = 0; i < slow.size(); ++i) slow[i]->send("X-Slow-" + std::to_string(round) + ": 1\r\n");
    for (int n = 0; n < 5; ++n) {
      // Has to be answered while up to 66 unfinished connections are open, twice the worker count
      // and more.
      Response health = client_->get("/health");
      EXPECT_EQ(health.status, 200) << "round " << round;
    }
    std::this_thread::sleep_for(100ms);
  }
  // The deadlines end them all; generous waits, as a loaded machine may be slow to run the timers.
  for (std::size_t i = 0; i < slow.size(); ++i) EXPECT_TRUE(slow[i]->closed_by_server(10s)) << "slow header " << i;
  EXPECT_TRUE(slow_body.closed_by_server(10s)) << "slow body";
  EXPECT_TRUE(idle.closed_by_server(10s)) << "connection that never sent a byte";
  EXPECT_EQ(client_->get("/health").status, 200);
  EXPECT_EQ(balances()["ST"], 1000);
}

TEST_P(HostileTest, ConnectionsBeyondTheCapWaitUntilOneCloses) {
  // A second server beside the fixture's own, so the cap does not affect client_.
  ServerProcess capped = start_server({"--max-connections", "4"});
  const std::string health = raw_request("GET /health HTTP/1.1", {"Host: 127.0.0.1"});
  std::vector<std::unique_ptr<RawHttp>> held;
  for (int i = 0; i < 4; ++i) {
    held.push_back(std::make_unique<RawHttp>(capped.port()));
    ASSERT_TRUE(held.back()->send(health));
    // Reading the answer proves that this connection was accepted and holds one of the four places
    // before the next one opens.
    auto r = held.back()->read();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->status, 200);
  }
  RawHttp waiting(capped.port());  // the kernel takes it into the listen queue
  ASSERT_TRUE(waiting.send(health));
  // The wait stays well under the one-second keep-alive the harness sets, after which an idle held
  // connection may be closed and free a place.
  EXPECT_FALSE(waiting.read(300ms).has_value()) << "answered beyond the connection cap";
  held.pop_back();
  auto r = waiting.read();
  ASSERT_TRUE(r.has_value()) << "not answered after a connection closed";
  EXPECT_EQ(r->status, 200);
}

TEST_P(HostileTest, PipelinedRequestsAreAllAnsweredInOrder) {
  std::string burst;
  std::vector<int> expected;
  for (int i = 0; i < 200; ++i) {
    // Indices 3, 7 and so on up to 199 give 50 answers of 404 among 200, so a swapped or dropped
    // answer would shift the pattern.
    const bool missing = i % 4 == 3;  // a 404 now and then shows the order, not only the count
    burst += raw_request(missing ? "GET /v1/missing-" + std::to_string(i) + " HTTP/1.1" : "GET /health HTTP/1.1",
                         {"Host: 127.0.0.1"});
    expected.push_back(missing ? 404 : 200);
  }
  RawHttp raw(port());
  ASSERT_TRUE(raw.send(burst));
  std::vector<int> statuses;
  for (int i = 0; i < 200; ++i) {
    auto r = raw.read();
    // Stops at the first missing answer instead of waiting out a timeout for each remaining one;
    // the shorter list then fails the comparison.
    if (!r) break;
    statuses.push_back(r->status);
  }
  EXPECT_EQ(statuses, expected);
}

TEST_P(HostileTest, AuthorizationWithBytesBesideTheTicketDoesNotAuthenticate) {
  const std::string t = player_.ticket;
  // Built by count, because a string made from the literal would end at the NUL and be empty.
  const std::string nul(1, '\0');
  // Splitting at 32 needs a ticket of at least that length, as substr throws beyond the end.
  const std::pair<const char*, std::string> cases[] = {
      {"NUL after the ticket", "Bearer " + t + nul + "x"},
      {"NUL inside the ticket", "Bearer " + t.substr(0, 32) + nul + t.substr(32)},
      {"a second token", "Bearer " + t + " extra"},
      {"two blanks", "Bearer  " + t},
      {"upper case", "Bearer " +
                         [&] {
                           std::string u = t;
                           for (char& ch : u) ch = static_cast<char>(std::toupper(ch));
                           return u;
                         }()},
  };
  for (const auto& [name, authorization] : cases) {
    RawHttp raw(port());
    ASSERT_TRUE(raw.send(add_request(5, authorization)));
    auto r = raw.read();
    ASSERT_TRUE(r.has_value()) << name;
    // Both refusals are accepted: 400 when the head itself is rejected, 401 when it parses but the
    // ticket does not match.
    EXPECT_TRUE(r->status == 400 || r->status == 401) << name << ": " << r->status;
  }
  EXPECT_EQ(balances()["ST"], 1000);
  // Refused requests are logged like any other, and their headers are not.
  std::ifstream in(dir_.path() / "server.log");
  std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Also shows that the log has content, without which the next check would pass on an empty file.
  EXPECT_NE(log.find("\"status\":401"), std::string::npos);
  // Searches for the first 32 characters because one case splits the ticket there, and a search
  // for the whole ticket would miss that half.
  EXPECT_EQ(log.find(t.substr(0, 32)), std::string::npos) << "a ticket reached the log";
}

TEST_P(HostileTest, ExpectContinueIsHonouredAndRefusedEarlyWhenTooLarge) {
  RawHttp raw(port());
  const std::string body = "{\"code\":\"ST\",\"amount\":3}";
  ASSERT_TRUE(raw.send(raw_request("POST /v1/currency/add HTTP/1.1",
                                   {"Host: 127.0.0.1", "Authorization: Bearer " + player_.ticket,
                                    "Expect: 100-continue", "Content-Length: " + std::to_string(body.size())})));
  // The body is held back until this interim answer arrives; the final one is read from the same
  // connection afterwards.
  auto go_on = raw.read();
  ASSERT_TRUE(go_on.has_value());
  EXPECT_EQ(go_on->status, 100);
  ASSERT_TRUE(raw.send(body));
  auto done = raw.read();
  ASSERT_TRUE(done.has_value());
  EXPECT_EQ(done->status, 200) << done->body;

  RawHttp large(port());
  // No body is ever sent, so the refusal has to come from the announced length alone.
  ASSERT_TRUE(large.send(
      raw_request("POST /v1/currency/add HTTP/1.1", {"Host: 127.0.0.1", "Authorization: Bearer " + player_.ticket,
                                                     "Expect: 100-continue", "Content-Length: 10000000"})));
  expect_error_answer(large.read(), 413, "too_large", "large body announced with Expect");
  // 1000 plus the 3 from the first request; the refused one added nothing.
  EXPECT_EQ(balances()["ST"], 1003);
}

}  // namespace
}  // namespace golf::backend::test
