// Load driver for golf-backend, run by bench/server/run (never by CTest).
//   backend_bench populate --title FILE --database URL [--schema S] --players N --statistic NAME
//   backend_bench mix      --port P --clients C --seconds S
//   backend_bench boards   --port P --clients C --seconds S --statistic NAME
//   backend_bench slowloris --port P --sockets N --seconds S
// Each measuring command prints one JSON object on standard output.
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>
#include <vector>

#include "board_index.hpp"
#include "config.hpp"
#include "crypto.hpp"
#include "db.hpp"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

std::map<std::string, std::string> flags(int argc, char** argv) {
  std::map<std::string, std::string> f;
  for (int i = 2; i + 1 < argc; i += 2) f[std::string(argv[i]).substr(2)] = argv[i + 1];
  return f;
}

// The values the populated board holds: spread evenly over 0..99,999 with ties, as real scores have.
constexpr std::int64_t kValueRange = 100000;

int populate(std::map<std::string, std::string>& f) {
  using namespace golf::backend;
  TitleConfig title = load_title_config(f["title"]);
  const Statistic* stat = title.statistic(f["statistic"]);
  if (!stat) throw std::runtime_error("unknown statistic");
  Database db(DbSettings{f["database"], f["schema"], 1});
  db.migrate();
  std::int64_t players = std::stoll(f["players"]);
  std::int64_t period = statistic_period(stat->reset, std::time(nullptr));
  // Generated inside the database in chunks: one statement per chunk instead of a round trip per row.
  const std::int64_t chunk = 50000;
  for (std::int64_t first = 1; first <= players; first += chunk) {
    std::int64_t last = std::min(players, first + chunk - 1);
    db.transact(true, [&](Connection& c) {
      const std::string seq =
          "WITH RECURSIVE seq(n) AS (SELECT CAST($1 AS BIGINT) UNION ALL SELECT n + 1 FROM seq WHERE n < $2) ";
      c.query(seq +
                  "INSERT INTO players (id, created_at, display_name, avatar_url, country_code, continent_code)"
                  " SELECT 'P' || CAST(n AS TEXT), 0, 'Golfer' || CAST(n AS TEXT), '3,12', 'DE', 'EU' FROM seq",
              {first, last});
      c.query(seq +
                  "INSERT INTO statistics (player_id, name, period, value, updated_at)"
                  " SELECT 'P' || CAST(n AS TEXT), $3, $4, (n * 7919) % $5, 0 FROM seq",
              {first, last, stat->name, period, kValueRange});
    });
  }
  db.transact(true, [](Connection& c) {
    BoardIndex::rebuild(c);  // the rows went in behind the store's back: count them as the store would have
    c.execute("ANALYZE");
  });
  return 0;
}

struct Sample {
  std::vector<double> latencies;  // seconds
  std::int64_t errors = 0;
};

json summary(std::vector<Sample>& samples, double seconds) {
  std::vector<double> all;
  std::int64_t errors = 0;
  for (auto& s : samples) {
    all.insert(all.end(), s.latencies.begin(), s.latencies.end());
    errors += s.errors;
  }
  std::sort(all.begin(), all.end());
  auto pct = [&](double p) { return all.empty() ? 0.0 : all[std::min(all.size() - 1, std::size_t(p * all.size()))]; };
  double sum = 0;
  for (double v : all) sum += v;
  return {{"requests", all.size()},
          {"errors", errors},
          {"seconds", seconds},
          {"req_per_s", all.size() / seconds},
          {"mean_ms", all.empty() ? 0 : 1000 * sum / all.size()},
          {"p50_ms", 1000 * pct(0.50)},
          {"p99_ms", 1000 * pct(0.99)}};
}

httplib::Client client(int port) {
  httplib::Client c("127.0.0.1", port);
  c.set_tcp_nodelay(true);  // without it every request waits for a delayed ACK
  c.set_keep_alive(true);
  c.set_read_timeout(30);
  return c;
}

std::string sign_in(httplib::Client& c, const std::string& device) {
  json body = {{"title_id", "GOLFDEV"}, {"device_id", device}, {"create_account", true}};
  auto r = c.Post("/v1/login/android", body.dump(), "application/json");
  if (!r || r->status != 200) throw std::runtime_error("sign-in failed");
  return json::parse(r->body)["session_ticket"];
}

// Runs fn(client index, client, samples) on `clients` threads and returns the wall time.
template <class F>
double run_clients(int clients, std::vector<Sample>& samples, F fn) {
  samples.assign(clients, Sample{});
  std::vector<std::thread> threads;
  auto start = Clock::now();
  for (int i = 0; i < clients; ++i) threads.emplace_back([&, i] { fn(i, samples[i]); });
  for (auto& t : threads) t.join();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

httplib::Result timed(Sample& s, const std::function<httplib::Result()>& call) {
  auto t0 = Clock::now();
  auto r = call();
  s.latencies.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
  if (!r || r->status != 200) ++s.errors;
  return r;
}

// The game's mix: sign-ins, currency changes, statistic updates and leaderboard reads.
int mix(std::map<std::string, std::string>& f) {
  int port = std::stoi(f["port"]), clients = std::stoi(f["clients"]);
  double seconds = std::stod(f["seconds"]);
  std::vector<Sample> samples;
  std::string run = golf::backend::random_hex(4);
  double wall = run_clients(clients, samples, [&](int i, Sample& s) {
    auto c = client(port);
    std::string device = "bench-" + run + "-" + std::to_string(i);
    std::string ticket = sign_in(c, device);
    httplib::Headers auth = {{"Authorization", "Bearer " + ticket}};
    std::mt19937 rng(i);
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    for (std::uint64_t n = 0; Clock::now() < until; ++n) {
      int kind = static_cast<int>(rng() % 10);
      if (kind == 0) {
        // A client signs in again now and then and goes on with the new ticket.
        json b = {{"title_id", "GOLFDEV"}, {"device_id", device}, {"create_account", false}};
        auto r = timed(s, [&] { return c.Post("/v1/login/android", b.dump(), "application/json"); });
        if (r && r->status == 200)
          auth = {{"Authorization", "Bearer " + json::parse(r->body)["session_ticket"].get<std::string>()}};
      } else if (kind <= 3) {
        json b = {{"code", "ST"}, {"amount", 1 + static_cast<int>(rng() % 100)}};
        timed(s, [&] { return c.Post("/v1/currency/add", auth, b.dump(), "application/json"); });
      } else if (kind <= 6) {
        json b = {{"statistics",
                   {{{"name", "Level100"}, {"value", 1 + static_cast<int>(rng() % 3)}},
                    {{"name", "Level101"}, {"value", 1}}}}};
        timed(s, [&] { return c.Post("/v1/statistics", auth, b.dump(), "application/json"); });
      } else if (kind <= 8) {
        timed(s, [&] { return c.Get("/v1/leaderboard?statistic=Level100&max=100", auth); });
      } else {
        timed(s, [&] { return c.Get("/v1/leaderboard/around?statistic=Level100&max=1", auth); });
      }
    }
  });
  std::cout << summary(samples, wall).dump() << std::endl;
  return 0;
}

// Top-100 and around-player reads on a populated board, the reader placed at the middle of it.
int boards(std::map<std::string, std::string>& f) {
  int port = std::stoi(f["port"]), clients = std::stoi(f["clients"]);
  double seconds = std::stod(f["seconds"]);
  std::string stat = f["statistic"];
  auto c = client(port);
  std::string ticket = sign_in(c, "bench-reader-" + golf::backend::random_hex(4));
  httplib::Headers auth = {{"Authorization", "Bearer " + ticket}};
  json b = {{"statistics", {{{"name", stat}, {"value", kValueRange / 2}}}}};
  auto r = c.Post("/v1/statistics", auth, b.dump(), "application/json");
  if (!r || r->status != 200) throw std::runtime_error("statistic update failed");

  json out = json::object();
  for (const auto& [name, path] : {std::pair{"top100", "/v1/leaderboard?statistic=" + stat + "&max=100"},
                                   std::pair{"around", "/v1/leaderboard/around?statistic=" + stat + "&max=1"}}) {
    std::vector<Sample> samples;
    for (int n = 0; n < 20; ++n) c.Get(path, auth);  // warm the caches before measuring
    double wall = run_clients(clients, samples, [&, path = path](int, Sample& s) {
      auto cc = client(port);
      // Bounded by time, so that slow reads on a large board still end the run promptly.
      auto until = Clock::now() + std::chrono::duration<double>(seconds);
      do {
        timed(s, [&] { return cc.Get(path, auth); });
      } while (Clock::now() < until);
    });
    out[name] = summary(samples, wall);
  }
  auto around = c.Get("/v1/leaderboard/around?statistic=" + stat + "&max=1", auth);
  out["reader_position"] = json::parse(around->body)["entries"][0]["position"];
  std::cout << out.dump() << std::endl;
  return 0;
}

// --- slow clients ---------------------------------------------------------------------------------------------

// One connection that sends a request header a line at a time and never finishes it.
class SlowHeaderSocket {
 public:
  explicit SlowHeaderSocket(int port) : port_(port) { open(); }
  ~SlowHeaderSocket() { ::close(fd_); }
  // Sends the next header line; reconnects when the server has dropped the connection. Returns true on a reconnect.
  bool trickle(int line) {
    std::string h = "X-Slow-" + std::to_string(line) + ": 1\r\n";
    if (::send(fd_, h.data(), h.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(h.size())) return false;
    ::close(fd_);
    open();
    return true;
  }

 private:
  void open() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port_));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return;
    const std::string start = "POST /v1/currency/add HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    ::send(fd_, start.data(), start.size(), MSG_NOSIGNAL);
  }
  int port_;
  int fd_ = -1;
};

// A normal client's /health latency for `seconds`, on one keep-alive connection.
json health_latency(int port, double seconds) {
  std::vector<Sample> samples(1);
  auto c = client(port);
  const auto start = Clock::now();
  const auto until = start + std::chrono::duration<double>(seconds);
  do {
    timed(samples[0], [&] { return c.Get("/health"); });
  } while (Clock::now() < until);
  const auto& l = samples[0].latencies;
  json out = summary(samples, std::chrono::duration<double>(Clock::now() - start).count());
  out["max_ms"] = 1000 * *std::max_element(l.begin(), l.end());
  return out;
}

// /health for a normal client alone, then beside `sockets` slow-header connections (one line every 2 s each,
// reconnected whenever the server's header deadline drops them).
int slowloris(std::map<std::string, std::string>& f) {
  int port = std::stoi(f["port"]), sockets = std::stoi(f["sockets"]);
  double seconds = std::stod(f["seconds"]);
  json out = {{"sockets", sockets}, {"alone", health_latency(port, seconds)}};
  std::atomic<bool> stop = false;
  std::atomic<std::int64_t> reconnects = 0;
  std::thread trickler([&] {
    std::vector<std::unique_ptr<SlowHeaderSocket>> slow;
    for (int i = 0; i < sockets; ++i) slow.push_back(std::make_unique<SlowHeaderSocket>(port));
    for (int line = 0; !stop; ++line) {
      for (auto& s : slow) reconnects += s->trickle(line);
      for (int i = 0; i < 20 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // let every slow socket connect first
  out["beside_slow_sockets"] = health_latency(port, seconds);
  stop = true;
  trickler.join();
  out["reconnects"] = reconnects.load();
  std::cout << out.dump() << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: backend_bench populate|mix|boards|slowloris --flag value ...\n";
    return 2;
  }
  auto f = flags(argc, argv);
  std::string cmd = argv[1];
  try {
    if (cmd == "populate") return populate(f);
    if (cmd == "mix") return mix(f);
    if (cmd == "boards") return boards(f);
    if (cmd == "slowloris") return slowloris(f);
  } catch (const std::exception& e) {
    std::cerr << "backend_bench: " << e.what() << "\n";
    return 1;
  }
  std::cerr << "unknown command " << cmd << "\n";
  return 2;
}
