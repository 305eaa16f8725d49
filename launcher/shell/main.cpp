#include "launcher/resources/kelvane_resources.h"
#include "launcher/shell/win_main.h"
#include "platform/user/program_entry.h"

int main(int argc, char** argv)
{
    return platform::RunProgram(argc, argv,
        platform::ProgramDescription{&WinMain, KelvaneResources(), platform::InstanceDetection::PerUserAndDisplay});
}
