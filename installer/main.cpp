#include "installer/ardwick_resources.h"
#include "installer/win_main.h"
#include "platform/user/program_entry.h"

int main(int argc, char** argv)
{
    return platform::RunProgram(argc, argv,
        platform::ProgramDescription{&WinMain, ArdwickResources(), platform::InstanceDetection::None});
}
