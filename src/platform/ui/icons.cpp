#include "platform/ui/icons.h"

namespace ui {
namespace {

QIcon Load(const char* name) {
    return QIcon(QString(":/src/platform/ui/icons/%1.svg").arg(name));
}

} // namespace

QIcon IconOf(Icon icon) {
    switch (icon) {
    case Icon::None: break;
    case Icon::Program: return Load("program");
    case Icon::Add: return Load("add");
    case Icon::Calendar: return Load("calendar");
    case Icon::Delete: return Load("delete");
    case Icon::Document: return Load("document");
    case Icon::Edit: return Load("edit");
    case Icon::Exit: return Load("exit");
    case Icon::Folder: return Load("folder");
    case Icon::Money: return Load("money");
    case Icon::Note: return Load("note");
    case Icon::Print: return Load("print");
    case Icon::Search: return Load("search");
    case Icon::Sequence: return Load("sequence");
    case Icon::Settings: return Load("settings");
    case Icon::Table: return Load("table");
    case Icon::Xml: return Load("xml");
    case Icon::StatusError: return Load("status_error");
    case Icon::StatusInformation: return Load("status_information");
    case Icon::StatusNone: return Load("status_none");
    case Icon::StatusQuestion: return Load("status_question");
    case Icon::StatusRunning: return Load("status_running");
    case Icon::StatusSuccess: return Load("status_success");
    case Icon::StatusWarning: return Load("status_warning");
    }
    return {};
}

} // namespace ui
