// A seeded fuzz of request framing, headers and bodies over raw sockets. Whatever arrives, the server answers
// without a fault, and only the requests it accepted change anything: the balances end exactly at the sum of the
// changes it acknowledged.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <random>
#include <thread>

#include "hostile_fixture.hpp"

namespace golf::backend::test {
namespace {

using namespace std::chrono_literals;
using FuzzTest = HostileTest;
GOLF_INSTANTIATE_ENGINES(FuzzTest);

// Thread t seeds its own generator with kSeed + t, that is 18 to 25, so each thread has its own
// sequence and, for a given ticket, repeats it on every run.
constexpr std::uint32_t kSeed = 18;
// At most 8 * 300 = 2400 requests.
constexpr int kThreads = 8, kRequestsPerThread = 300;
constexpr auto kTimeLimit = 60s;

// Builds one hostile request: a valid one, then a few random mutations of its parts or of its bytes.
class RequestMutator {
 public:
  RequestMutator(std::uint32_t seed, std::string ticket) : rng_(seed), ticket_(std::move(ticket)) {}

  // Rebuilds every part from scratch, so mutations never pile up from one request to the next;
  // only the generator and the ticket carry over. The order is parts first, then framing, then raw
  // bytes, so a damaged body can still be framed correctly and correct framing can still be
  // damaged.
  std::string next() {
    method_ = pick({"POST", "POST", "GET"});
    path_ = method_ == "GET" ? pick({"/health", "/v1/currency"}) : "/v1/currency/add";
    version_ = "HTTP/1.1";
    // The amount is between 0 and 8, so some requests ask for a change of zero.
    body_ = method_ == "GET" ? ""
                             : "{\"code\":\"" + pick({"ST", "GB"}) + "\",\"amount\":" + std::to_string(number(9)) + "}";
    headers_ = {"Host: 127.0.0.1", "Authorization: Bearer " + ticket_, "Content-Type: application/json"};
    chunked_ = false;
    bool length = method_ == "POST";
    // Zero, one or two part mutations; a third of the requests reach the byte stage with their
    // parts intact.
    for (int n = number(3); n > 0; --n) {
      switch (number(8)) {
        case 0:
          // The body was chosen before this, so a POST body may now travel under GET, HEAD or an
          // unknown method.
          method_ = pick({"GET", "PUT", "TRACE", "HEAD", "DELETE", "FROB", "get", "P OST", ""});
          break;
        case 1:
          path_ = pick({"/v1/currency/add", "/health", "/v1/statistics", "/", "*", "http://x/health",
                        "/v1/currency/add?x=%zz", "/v1/currency/../currency/add", "/%00", "/v1/currency/add#x"});
          break;
        case 2:
          version_ = pick({"HTTP/1.0", "HTTP/2.0", "HTTP/1.1 x", "HTTX/1.1", "", "HTTP/1.12"});
          break;
        case 3:
          // These are added to the existing headers, not put in their place, so a request can
          // carry two conflicting lengths, hosts or credentials. The header with a NUL gives its
          // length of 10 explicitly, because a string built from the bare literal would stop at
          // the NUL.
          headers_.push_back(pick({"Content-Length: 5", "Content-Length: -1", "Content-Length: 99999999999999999999",
                                   "Content-Length: 1e3", "Content-Length: 4, 5", "Transfer-Encoding: chunked",
                                   "Transfer-Encoding: gzip, chunked", "Transfer-Encoding: chunked, gzip",
                                   "Expect: 100-continue", "Expect: later", "X-Fold: a\r\n b", "Bad Header: x",
                                   std::string("X-Nul: a\0b", 10), "X-Long: " + std::string(20000, 'a'), ": empty",
                                   "Connection: close", "Host: second", "Authorization: Bearer 00"}));
          break;
        case 4:
          mutate_body();
          break;
        case 5:
          chunked_ = true;
          break;
        case 6:
          // Drops the length from a POST, or announces one on a GET; a second toggle restores it.
          length = !length;
          break;
        default:
          break;  // left for the byte-level mutations below
      }
    }
    std::vector<std::string> headers = headers_;
    // Framing is worked out after the loop, so the length matches the mutated body. When chunked_
    // is set, no computed Content-Length is added.
    std::string body = chunked_ ? chunk(body_) : body_;
    if (chunked_)
      headers.push_back("Transfer-Encoding: chunked");
    else if (length)
      headers.push_back("Content-Length: " + std::to_string(body.size()));
    std::string request = raw_request(method_ + " " + path_ + " " + version_, headers, body);
    return mutate_bytes(std::move(request));
  }

 private:
  // Gives 0 to below - 1. The argument must be positive, since a remainder by zero is undefined;
  // callers with a size that may be zero add one.
  int number(int below) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(below)); }
  std::string pick(std::initializer_list<std::string> options) {
    return *(options.begin() + number(static_cast<int>(options.size())));
  }

  void mutate_body() {
    switch (number(6)) {
      case 0:
        // The added one makes the full length possible and keeps the call valid for the empty body
        // of a GET.
        body_ = body_.substr(0, number(static_cast<int>(body_.size()) + 1));
        break;
      case 1:
        body_ = std::string(40, '[') + std::string(40, ']');
        break;
      case 2:
        // The number is valid JSON syntax but too large for a double.
        body_ = "{\"code\":\"ST\",\"amount\":1e999}";
        break;
      case 3:
        body_ = "{\"code\":\"ST\",\"amount\":\"5\",\"code\":\"GB\"}";
        break;
      case 4:
        body_ = std::string(20000, 'x');
        break;
      default:
        // Overwrites up to three bytes with arbitrary values, which may leave invalid UTF-8. An
        // empty body is skipped, as it has no byte to index.
        for (int i = 0; i < 3 && !body_.empty(); ++i) body_[number(static_cast<int>(body_.size()))] = char(rng_());
    }
  }

  // Splits a body into chunks, now and then with a broken size, an extension or no last chunk.
  std::string chunk(const std::string& body) {
    std::string out;
    for (std::size_t at = 0; at < body.size();) {
      // A chunk has 1 to 12 bytes, or fewer at the end. It is never zero, which would stall the
      // loop and also read as the last chunk.
      std::size_t n = std::min(body.size() - at, static_cast<std::size_t>(1 + number(12)));
      char size[32];
      std::snprintf(size, sizeof size, "%zx", n);
      std::string line = size;
      // The data stays n bytes long while the size line lies. The n + 3 is written in decimal but
      // read as hexadecimal: for n = 9 it says "12", which means 18.
      if (number(10) == 0) line = pick({"zz", "ffffffffffffffffffff", "-1", std::to_string(n + 3), ""});
      if (number(10) == 0) line += ";ext=" + std::string(number(3000), 'e');
      out += line + "\r\n" + body.substr(at, n) + "\r\n";
      at += n;
    }
    // One time in eight the terminator is left out. An empty body skips the loop, so it becomes
    // either just the terminator or nothing.
    if (number(8) != 0) out += "0\r\n\r\n";
    return out;
  }

  std::string mutate_bytes(std::string r) {
    // Four of the six outcomes alter the request; the other two send it as built.
    switch (number(6)) {
      case 0:
        r.resize(number(static_cast<int>(r.size()) + 1));
        break;
      case 1: {
        // The search starts at a random offset, so any line end may be hit, including one inside
        // the body. Past the last one nothing is found and the request stays as it is.
        auto at = r.find("\r\n", number(static_cast<int>(r.size())));
        if (at != std::string::npos) r.replace(at, 2, pick({"\n", "\r", "\r\r\n", ""}));
        break;
      }
      case 2:
        r[number(static_cast<int>(r.size()))] = char(rng_());
        break;
      case 3:
        r += next_pipelined();
        break;
      default:
        break;
    }
    return r;
  }

  // A second request in the same write: when the first is refused, it must not run.
  std::string next_pipelined() {
    // The amount is 1 to 9, never zero, so if this request runs unacknowledged the balance gives
    // it away.
    std::string body = "{\"code\":\"ST\",\"amount\":" + std::to_string(1 + number(9)) + "}";
    return raw_request(
        "POST /v1/currency/add HTTP/1.1",
        {"Host: 127.0.0.1", "Authorization: Bearer " + ticket_, "Content-Length: " + std::to_string(body.size())},
        body);
  }

  std::mt19937 rng_;
  std::string ticket_;
  std::string method_, path_, version_, body_;
  std::vector<std::string> headers_;
  bool chunked_ = false;
};

TEST_P(FuzzTest, NoRequestFaultsTheServerAndOnlyAcceptedOnesChangeBalances) {
  const auto start = balances();
  std::mutex mutex;
  std::map<std::string, std::int64_t> acknowledged;  // code -> sum of acknowledged changes
  std::vector<std::string> faults;
  std::atomic<int> sent = 0, answers = 0;
  const auto until = std::chrono::steady_clock::now() + kTimeLimit;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The index is captured by value because the loop goes on changing it while the thread starts.
    // Each thread owns its mutator, so the generator needs no lock.
    threads.emplace_back([&, t] {
      RequestMutator mutator(kSeed + static_cast<std::uint32_t>(t), player_.ticket);
      for (int i = 0; i < kRequestsPerThread && std::chrono::steady_clock::now() < until; ++i) {
        std::string request = mutator.next();
        // A new connection for each request keeps broken framing from spilling into the next one.
        RawHttp raw(port());
        raw.send(request);
        raw.finish_sending();  // an incomplete request then ends at once instead of waiting for its deadline
        ++sent;
        // One write can draw several answers, for instance with a pipelined request, so reading
        // goes on until no further response comes. Hence answers may exceed sent.
        while (auto r = raw.read(5s)) {
          ++answers;
          std::lock_guard lock(mutex);
          nlohmann::json body = r->json();
          // A status of 500 or more, or below 100, is a fault, and so is a refusal without a JSON
          // object holding "error". Only a 200 that reports a change adds to the expected balance,
          // using the code and amount the server itself names.
          if (r->status >= 500 || r->status < 100)
            faults.push_back(std::to_string(r->status) + " for " + request.substr(0, 200));
          else if (r->status >= 400 && !(body.is_object() && body.contains("error")))
            faults.push_back("error without a code for " + request.substr(0, 200));
          else if (r->status == 200 && body.is_object() && body.contains("change"))
            acknowledged[body["code"].get<std::string>()] += body["change"].get<std::int64_t>();
        }
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << (faults.empty() ? "" : faults.front());
  // A quarter of the full count is 600 requests; fewer would make the run too thin to mean much.
  EXPECT_GE(sent, kThreads * kRequestsPerThread / 4) << "the time limit cut the run short";
  EXPECT_GT(answers, sent / 4) << "most requests were answered";
  Response health = client_->get("/health");
  EXPECT_EQ(health.status, 200) << "the server survived";
  // Read only after all threads have joined, so no request of this test is still being sent and
  // the sums can be used without the lock.
  auto end = balances();
  // A code with no acknowledged change is looked up as 0, so its balance must equal the starting
  // one exactly.
  for (const auto& [code, initial] : start)
    EXPECT_EQ(end[code], initial + acknowledged[code]) << code << ": a refused request changed the balance";
}

}  // namespace
}  // namespace golf::backend::test
