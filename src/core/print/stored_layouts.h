// The layouts that users keep in RB_RELATORIOS in place of a report's built-in one.
#pragma once

#include <QDateTime>
#include <QString>

class Relatorio;
class TDM;

struct LayoutGuardado {
    int codigo = 0;
    QString nome;
    QDateTime alteracao;
};

// Gives the report the default layout stored under `nomeLayout`; of several, the one the user picks. With none, or when
// the user picks none, the built-in one. Stamps the footer when the client asks for that.
// A stored layout that cannot be read costs one message and is left as it is.
void CarregarLayoutPadrao(TDM& dm, const QString& nomeLayout, Relatorio& relatorio);

// Gives the report the layout of a file that the user keeps beside the books, when the file is there. One that cannot
// be read or used costs one message, and the built-in layout prints.
void CarregaLayoutDeArquivo(const TDM& dm, const QString& arquivo, Relatorio& relatorio);

// The report as it can be printed. A user's layout that names what the report lacks gives way, with a message, to the
// built-in one; when that one does, it raises.
Relatorio ComLayoutConferido(const TDM& dm, Relatorio relatorio);

// Makes the file the report's layout and stores it as a default under the file's name, in place of one of that name.
// Raises, and changes nothing, when the file does not suit the report.
void ImportaLayout(TDM& dm, Relatorio& relatorio, const QString& arquivo);

void ExportaLayout(const Relatorio& relatorio, const QString& arquivo);
