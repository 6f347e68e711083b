// What the screen is told while a run goes on: the list of files and the count of errors.
#pragma once

#include <QDate>
#include <QString>

namespace sicom {

// In the order of the legend's icons. NaoGravado, which has none, is of a file that a run cut short had written: it
// never reached the folder.
enum class Situacao { DadosIncorretos, ComSucesso, SendoPreenchido, NenhumaInformacao, ComAdvertencia, NaoGravado };

// A row of the file list. While it is SendoPreenchido, only the name is known.
struct ArquivoGerado {
    QString nome;
    Situacao situacao = Situacao::SendoPreenchido;
    int linhas = 0;
    QDate data;
    qint64 bytes = 0;
    QString status;
};

// Called on the run's thread. An instance of this class itself tells nobody.
class Acompanhamento {
public:
    virtual ~Acompanhamento() = default;

    // The checks have passed, and this many files will be written.
    virtual void Comecou(int /*arquivos*/) {}
    virtual void Abriu(const QString& /*nome*/) {}
    virtual void Fechou(const ArquivoGerado& /*arquivo*/) {}
    virtual void Errou(int /*errosGeral*/) {}
    // The files are in place, and the run is about to say how it went, in these words.
    virtual void Terminou(const QString& /*desfecho*/) {}
};

} // namespace sicom
