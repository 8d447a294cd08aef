/*
 * Passes the program's arguments to RunCommandLine and returns its exit status.
 */
#include "drive/command_line.h"

int main(int argc, char** argv) {
    return fw::drive::RunCommandLine(argc, argv);
}
