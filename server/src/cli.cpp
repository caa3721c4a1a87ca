/*
 * Turns the command line into a server run or a single administrative command, and the outcome
 * into an exit code. Both paths parse the same flags, load the title configuration, open the
 * database and migrate it before a Store is used. The server path then blocks until a signal or a
 * listener failure ends it, while the other prints one result and returns. Errors travel as
 * exceptions to the entry point, which alone decides how they are reported.
 */
#include "cli.hpp"

#include <signal.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "api.hpp"
#include "http_server.hpp"
#include "log.hpp"

namespace golf::backend {
namespace {

const char* kUsage =
    "usage:\n"
    "  golf-backend serve --title FILE --database URL [--schema NAME] [--listen HOST:PORT]\n"
    "                     [--threads N] [--db-connections N] [--keep-alive-seconds N] [--port-file FILE]\n"
    "                     [--max-connections N] [--header-timeout-ms N] [--body-timeout-ms N]\n"
    "  golf-backend admin --title FILE --database URL [--schema NAME] inspect PLAYER_ID\n"
    "  golf-backend admin ... find android|ios|custom|apple EXTERNAL_ID\n"
    "  golf-backend admin ... delete PLAYER_ID\n"
    "URL is sqlite:PATH or postgresql://USER@HOST:PORT/DB (a password belongs in ~/.pgpass or PGPASSWORD).\n";

// Flags are kept as text without their dashes; args holds the remaining words in order.
struct Options {
  std::map<std::string, std::string> flags;
  std::vector<std::string> args;

  std::string get(const std::string& name, const std::string& fallback = "") const {
    auto it = flags.find(name);
    return it == flags.end() ? fallback : it->second;
  }
  // An empty value counts as absent. Text that isn't a number makes std::stoi throw
  // invalid_argument, which ends as a usage error; a number too large for int throws out_of_range,
  // which ends as a fatal one.
  int number(const std::string& name, int fallback) const {
    std::string v = get(name);
    return v.empty() ? fallback : std::stoi(v);
  }
};

// Flags and words may be mixed: "--title t.json --database sqlite:x inspect P1" leaves args as
// {"inspect", "P1"}. A repeated flag keeps its last value, and a name that nothing asks for is
// stored without complaint.
Options parse(int argc, char** argv, int first) {
  Options o;
  for (int i = first; i < argc; ++i) {
    std::string a = argv[i];
    if (a.starts_with("--")) {
      // The next word is taken as the value whatever it looks like, even if it starts with dashes.
      if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
      o.flags[a.substr(2)] = argv[++i];
    } else {
      o.args.push_back(a);
    }
  }
  for (const char* required : {"title", "database"}) {
    if (o.get(required).empty()) throw std::invalid_argument(std::string("--") + required + " is required");
  }
  return o;
}

DbSettings db_settings(const Options& o, std::size_t pool) {
  return DbSettings{o.get("database"), o.get("schema"), pool};
}

void write_port_file(const std::string& path, int port) {
  std::string tmp = path + ".tmp";
  // The temporary stream closes at the end of this statement, so the text is flushed before the
  // rename. The temporary file sits beside its target because a rename is atomic only within one
  // file system.
  std::ofstream(tmp) << port << "\n";
  std::filesystem::rename(tmp, path);  // readers never see a half-written file
}

// The locals are declared in order of dependency: ctx refers to store, title and metrics, and the
// server uses ctx. Destruction runs in reverse, so the server goes first. Keep that order when
// adding a member to the chain.
int serve(const Options& o) {
  // Signals are taken by one thread with sigwait, so every other thread runs unaffected until shutdown.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  // Must come before any thread starts, since new threads inherit this mask; a thread without it
  // could take SIGTERM and end the process at once.
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  // Writing to a connection the client has closed then returns an error instead of killing the
  // process.
  signal(SIGPIPE, SIG_IGN);

  TitleConfig title = load_title_config(o.get("title"));
  int threads = o.number("threads", 64);
  Database db(db_settings(o, static_cast<std::size_t>(o.number("db-connections", 16))));
  db.migrate();
  Store store(db, title);
  Metrics metrics;
  ApiContext ctx{store, title, metrics, db.kind(), [] { return static_cast<std::int64_t>(std::time(nullptr)); }};

  HttpSettings http;
  http.workers = static_cast<std::size_t>(threads);
  http.max_connections = static_cast<std::size_t>(o.number("max-connections", 512));
  http.max_body_bytes = title.limits.max_body_bytes;
  http.idle_timeout = std::chrono::seconds(o.number("keep-alive-seconds", 5));
  http.header_timeout = std::chrono::milliseconds(o.number("header-timeout-ms", 10000));
  http.body_timeout = std::chrono::milliseconds(o.number("body-timeout-ms", 30000));
  if (threads < 1 || http.max_connections < 1 || http.header_timeout.count() < 1 || http.body_timeout.count() < 1)
    throw std::invalid_argument("--threads, --max-connections and the timeouts must be positive");
  HttpServer server(http);
  install_api(server, ctx);

  std::string listen = o.get("listen", "127.0.0.1:8787");
  // The last colon splits the address, so a host that contains colons stays whole: "[::1]:8787"
  // gives "[::1]" and 8787.
  auto colon = listen.rfind(':');
  if (colon == std::string::npos) throw std::invalid_argument("--listen must be HOST:PORT");
  std::string host = listen.substr(0, colon);
  // The port that bind() returns, not the one parsed, is what gets logged and written to the port
  // file.
  int port = server.bind(host, std::stoi(listen.substr(colon + 1)));

  std::atomic<bool> stopping = false;
  std::thread signal_waiter([&] {
    int sig = 0;
    sigwait(&stop_signals, &sig);
    // Set before stop(), so that when stop() makes run() return, the main thread already sees a
    // requested shutdown.
    stopping = true;
    log_event("info", "shutting down", {{"signal", sig == SIGTERM ? "SIGTERM" : "SIGINT"}});
    server.stop();
  });

  log_event(
      "info", "listening",
      {{"host", host}, {"port", port}, {"database", db.kind()}, {"title_id", title.title_id}, {"threads", threads}});
  if (!o.get("port-file").empty()) write_port_file(o.get("port-file"), port);
  server.run();  // returns once stop() has closed the socket and the requests in progress are answered
  // In that case the waiter is still blocked in sigwait and join() would hang. The signal goes to
  // that thread alone and wakes it.
  if (!stopping) pthread_kill(signal_waiter.native_handle(), SIGTERM);  // the listener failed on its own
  signal_waiter.join();
  log_event("info", "stopped");
  return 0;
}

// An absent name or avatar is written as an empty string, but an absent location as null. User
// data becomes an object keyed by name; identities and statistics become arrays.
nlohmann::json dump_json(const PlayerDump& d) {
  nlohmann::json ids = nlohmann::json::array();
  for (const Identity& i : d.identities) {
    ids.push_back({{"kind", i.kind}, {"external_id", i.external_id}, {"os", i.device_os}, {"model", i.device_model}});
  }
  nlohmann::json data = nlohmann::json::object();
  for (const auto& [k, e] : d.user_data) data[k] = {{"value", e.value}, {"permission", e.permission}};
  nlohmann::json stats = nlohmann::json::array();
  for (const auto& s : d.statistics) stats.push_back({{"name", s.name}, {"value", s.value}, {"version", s.period}});
  nlohmann::json loc = nullptr;
  if (d.profile.location)
    loc = {{"country_code", d.profile.location->country_code}, {"continent_code", d.profile.location->continent_code}};
  return {{"player_id", d.profile.player_id},
          {"display_name", d.profile.display_name.value_or("")},
          {"avatar_url", d.profile.avatar_url.value_or("")},
          {"location", loc},
          {"created_at", d.profile.created_at},
          {"identities", ids},
          {"balances", d.balances},
          {"user_data", data},
          {"statistics", stats},
          {"live_tickets", d.live_tickets}};
}

// Returns 0 when done, 1 when no such player exists and 2 for an unknown command or a wrong number
// of words. Results go to standard output and failures to standard error, so a script can read the
// id that find prints.
int admin(const Options& o) {
  TitleConfig title = load_title_config(o.get("title"));
  // One connection is enough, as a single command runs on this thread.
  Database db(db_settings(o, 1));
  db.migrate();
  Store store(db, title);
  const auto& a = o.args;
  if (a.size() == 2 && a[0] == "inspect") {
    auto d = store.inspect(a[1]);
    if (!d) {
      std::cerr << "no player " << a[1] << "\n";
      return 1;
    }
    std::cout << dump_json(*d).dump(2) << "\n";
    return 0;
  }
  if (a.size() == 3 && a[0] == "find") {
    auto id = store.find_player(a[1], a[2]);
    if (!id) {
      std::cerr << "no player with " << a[1] << " id " << a[2] << "\n";
      return 1;
    }
    std::cout << *id << "\n";
    return 0;
  }
  if (a.size() == 2 && a[0] == "delete") {
    if (!store.delete_player(a[1])) {
      std::cerr << "no player " << a[1] << "\n";
      return 1;
    }
    std::cout << "deleted " << a[1] << "\n";
    return 0;
  }
  std::cerr << kUsage;
  return 2;
}

}  // namespace

int run_cli(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  std::string command = argv[1];
  try {
    if (command == "serve") return serve(parse(argc, argv, 2));
    if (command == "admin") return admin(parse(argc, argv, 2));
  } catch (const std::invalid_argument& e) {
    std::cerr << "golf-backend: " << e.what() << "\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    log_event("error", "fatal", {{"reason", e.what()}});
    return 1;
  }
  std::cerr << kUsage;
  return 2;
}

}  // namespace golf::backend
