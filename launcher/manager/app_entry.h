#pragma once
// The manager dialog: the modeless dialog that owns the application list. It loads the list at
// start-up (which makes every desktop button), shows one entry at a time in its fields, edits
// the list, saves it on request, and is the way the user quits: closing it closes the host.

#include <cstdint>
#include <string>

#include "launcher/applist/fixed_text.h"
#include "launcher/applist/icon_spec.h"
#include "platform/owl/dialog.h"
#include "platform/owl/point.h"

struct AppData;
class TComboBox;
class TEdit;
class TStatic;

class AppEntry : public TDialog {
public:
    AppEntry(TWindow* parent, LPCSTR templateName);
    // Frees every record and the list; the records' buttons go with the host.
    ~AppEntry() override;

protected:
    bool EvInitDialog(HWND focus) override;
    // Offers to save changed settings; stops the close only when a save was asked for and did
    // not reach the file.
    bool CanClose() override;
    const TResponseTable& GetResponseTable() const override;

    void EvClose();
    void CmDone();
    void CmDelete();
    void CmAdd();
    void CmIcon();
    void CmBrowse();
    void CmHelp();
    void CmModify();
    void EvProgramSelChange();
    void EvPaintIcon();
    LRESULT EvButtonFocus(WPARAM button, LPARAM);
    void EvSysCommand(UINT command, const TPoint& point);
    // A program file dropped on the dialog fills the fields as Browse does; of several files,
    // the first counts.
    void EvDropFiles(HDROP drop);

private:
    void addSystemMenuItems();
    // The record's title, directory, icon file, button position and whether it accepts files
    // in the fields, and its icon as the icon choice.
    void showEntry(const AppData& record);
    void showAcceptsFiles(bool accepts);
    bool acceptsFilesChecked() const;
    // What Browse does with the program it was given: the program field, default title and
    // directory, and the icon source.
    void fillFromProgram(LPCSTR path);
    // The program in the program field as it is: the list's entry of exactly that text becomes
    // the selection, else the field holds the text, all of it selected.
    void showProgram(const std::string& program);
    void showPosition(std::int16_t x, std::int16_t y);
    void enableEntryCommands(bool enable);
    // The command line in the program field and its program part; false, after telling the
    // user, when the program does not exist.
    bool takeCommandLine(char (&commandLine)[PathBufferSize], char (&program)[PathBufferSize]);
    // The icon source of a program into source: the program WIN.INI associates with its
    // extension, else fallback. It becomes the icon choice (index 0) and the icon-file field
    // when it has icons; otherwise the choice is none and the field empty.
    void chooseIconSource(LPCSTR programPath, LPCSTR fallback, char (&source)[PathBufferSize]);

    TComboBox* ProgramBox;
    TEdit* TitleEdit;
    TEdit* WorkDirEdit;
    TStatic* IconFileText;
    IconSpec IconChoice;
    std::int16_t SelectedIndex;
};
