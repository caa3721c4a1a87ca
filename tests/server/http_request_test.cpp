// Request targets as the routes see them: path, decoded query parameters, header lookup.
#include <gtest/gtest.h>

#include "http_request.hpp"

namespace golf::backend {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

TEST(HttpRequestTarget, SplitsPathAndDecodesTheQuery) {
  // In the third row %2C becomes a comma and the plus a space, the empty pieces around && and
  // after the last & are dropped, and flag without an equals sign gets an empty value. A value may
  // itself contain an equals sign, as only the first one splits.
  const struct {
    const char* target;
    const char* path;
    Params params;
  } cases[] = {
      {"/health", "/health", {}},
      {"/v1/leaderboard?statistic=Level1&max=5", "/v1/leaderboard", {{"statistic", "Level1"}, {"max", "5"}}},
      {"/v1/player/data?keys=a%2Cb+c&&flag&", "/v1/player/data", {{"keys", "a,b c"}, {"flag", ""}}},
      {"/x?%41=%4a%4B", "/x", {{"A", "JK"}}},
      {"/x?a=1=2", "/x", {{"a", "1=2"}}},
      {"/x?", "/x", {}},
  };
  for (const auto& c : cases) {
    HttpRequest req;
    ASSERT_TRUE(parse_target(c.target, req)) << c.target;
    EXPECT_EQ(req.path, c.path) << c.target;
    EXPECT_EQ(req.params, c.params) << c.target;
  }
}

TEST(HttpRequestTarget, RefusesBrokenEscapesAndTargetsThatAreNotAPath) {
  // The last row, %g0, shows that parameter names are checked as strictly as values.
  for (const char* target : {"", "*", "health", "http://x/health", "/x?a=%zz", "/x?a=%4", "/x?a=%", "/x?%g0=1"}) {
    HttpRequest req;
    EXPECT_FALSE(parse_target(target, req)) << target;
  }
}

TEST(HttpRequestTarget, TheFirstParameterAndHeaderOfANameCount) {
  HttpRequest req;
  ASSERT_TRUE(parse_target("/x?max=1&max=2", req));
  req.headers = {{"authorization", "Bearer a"}, {"Authorization", "Bearer b"}};
  EXPECT_EQ(req.param("max"), "1");
  // An absent parameter is nullopt, distinct from one present without a value; an absent header is
  // just an empty string.
  EXPECT_EQ(req.param("start"), std::nullopt);
  EXPECT_EQ(req.header("AUTHORIZATION"), "Bearer a");
  EXPECT_EQ(req.header("Authorisation"), "");
}

}  // namespace
}  // namespace golf::backend
