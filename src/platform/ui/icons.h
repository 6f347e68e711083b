// The program's icons. They are vector drawings, so they stay sharp at any screen scaling.
#pragma once

#include <QIcon>

namespace ui {

enum class Icon {
    None,
    Program,
    Add,
    Calendar,
    Delete,
    Document,
    Edit,
    Exit,
    Folder,
    Money,
    Note,
    Print,
    Search,
    Sequence,
    Settings,
    Table,
    Xml,
    StatusError,
    StatusInformation,
    StatusNone,
    StatusQuestion,
    StatusRunning,
    StatusSuccess,
    StatusWarning,
};

QIcon IconOf(Icon icon);

} // namespace ui
