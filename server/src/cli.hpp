// The golf-backend command line: `serve` and `admin`.
#pragma once

namespace golf::backend {

int run_cli(int argc, char** argv);

}  // namespace golf::backend
