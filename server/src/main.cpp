/*
 * Hands the process arguments to run_cli() and returns its result as the exit status.
 */
#include "cli.hpp"

int main(int argc, char** argv) { return golf::backend::run_cli(argc, argv); }
