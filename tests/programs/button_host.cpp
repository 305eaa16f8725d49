// Runs the launcher's host window with a desktop button for each record of a file, for the
// end-to-end tests of the buttons: the launcher itself makes its buttons only through the
// manager dialog and the settings file. Each line of the file is one record,
//   x|y|icon index|icon file|title|command line|working directory[|accepts files (1)]
// Usage: button_host RECORD_FILE
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "launcher/applist/app_data.h"
#include "launcher/applist/array.h"
#include "launcher/resources/kelvane_resources.h"
#include "launcher/shell/main_window.h"
#include "launcher/shell/private_messages.h"
#include "launcher/shell/program_state.h"
#include "platform/owl/application.h"
#include "platform/user/program_entry.h"

namespace {

std::unique_ptr<AppData> ParseRecord(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '|');)
        fields.push_back(field);
    if (fields.size() < 6)
        return nullptr;
    fields.resize(8);
    auto app = std::make_unique<AppData>();
    app->ButtonX = static_cast<std::int16_t>(std::stoi(fields[0]));
    app->ButtonY = static_cast<std::int16_t>(std::stoi(fields[1]));
    app->IconIndex = static_cast<std::int16_t>(std::stoi(fields[2]));
    CopyToField(app->IconFile, fields[3]);
    fields[4].copy(app->Title, sizeof app->Title - 1);
    CopyToField(app->CommandLine, fields[5]);
    CopyToField(app->WorkDir, fields[6]);
    app->DropFiles = fields[7] == "1";
    return app;
}

// The launcher's host, which on start-up makes the buttons of the file's records instead of the
// manager dialog.
class ButtonHostWindow : public TMainWindow {
public:
    explicit ButtonHostWindow(std::string recordFile)
        : TMainWindow(nullptr, "Kelvane"), recordFile_(std::move(recordFile))
    {
        AppList = &list_;
    }
    ~ButtonHostWindow() override { AppList = nullptr; }

protected:
    const TResponseTable& GetResponseTable() const override
    {
        static const TResponseTable table({ev::Message(UM_STARTUP, &ButtonHostWindow::MakeButtons)},
            &TMainWindow::GetResponseTable());
        return table;
    }

    LRESULT MakeButtons(WPARAM, LPARAM)
    {
        std::ifstream file(recordFile_);
        for (std::string line; std::getline(file, line);) {
            auto app = ParseRecord(line);
            if (!app)
                continue;
            records_.push_back(std::move(app));
            AppData& added = *records_.back();
            list_.Add(&added);
            CurrentApp = &added;
            SendMessage(GetHandle(), UM_CREATEBUTTON, static_cast<WPARAM>(added.ButtonX),
                MAKELPARAM(static_cast<WORD>(added.ButtonY), 0));
        }
        return 0;
    }

private:
    std::string recordFile_;
    ARRAY list_{4, 4};
    std::vector<std::unique_ptr<AppData>> records_;
};

class ButtonHost : public TApplication {
public:
    ButtonHost(HINSTANCE instance, LPSTR commandLine, int showCommand)
        : TApplication(ProductName, instance, nullptr, commandLine, showCommand), recordFile_(commandLine)
    {
    }

protected:
    void InitMainWindow() override { SetMainWindow(new ButtonHostWindow(recordFile_)); }

private:
    std::string recordFile_;
};

int ButtonHostMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    ButtonHost application(instance, commandLine, showCommand);
    application.Run();
    return application.Status;
}

} // namespace

int main(int argc, char** argv)
{
    return platform::RunProgram(argc, argv,
        platform::ProgramDescription{.winMain = &ButtonHostMain,
            .resources = KelvaneResources(),
            .productName = "Kelvane",
            .icon = "ICON_1"});
}
