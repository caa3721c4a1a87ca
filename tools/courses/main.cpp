// golf-courses: one executable, one subcommand per pipeline step (see Commands.h).
#include "tools/courses/Commands.h"

int main(int argc, char** argv) { return golf::courses::RunCommand(argc, argv); }
