// The suite's ZUVA.INI: its settings, and the folders and databases that follow from them.
#pragma once

#include "platform/db/connection.h"
#include "platform/files/ini_file.h"

// The folder of ZUVA.INI: the program's own, unless the environment variable ZUVA_PASTA names another.
QString RetornaPastaIni();

enum class Pasta {
    Documentos, // "D": the exercise's ARQ folder, made when missing
    Tabelas,    // "TD": TABDEF, with the court's model files
    Layouts,    // "RTM": exported report layouts, made when missing
    Programa,   // "EXE": where the suite's programs and ZUVA.INI are
};

class Configuracao {
public:
    // Raises when the folder has no ZUVA.INI, or when that is malformed or names no exercise.
    explicit Configuracao(const QString& pastaIni);

    const QString& ArquivoIni() const { return ini_.Path(); }
    // Raises an Error that names the setting when it is missing or empty.
    QString Valor(const QString& chave, const QString& secao = "ZUVA") const;
    // Empty for a setting that was left out.
    QString ValorOpcional(const QString& chave, const QString& secao = "ZUVA") const { return ini_.Text(secao, chave); }
    // Chooses the database to open. Rules take the year from TDM::Exercicio.
    int Ano() const { return ano_; }

    // The folder as this computer reaches it, ending in a separator.
    QString RetornaCaminho(Pasta pasta) const;
    // A file of that folder, in whatever case its name has on disk. It need not exist.
    QString Arquivo(Pasta pasta, const QString& nome) const;

    // Where a database is, and the login. All connections made from these count their queries together.
    db::Settings BaseDoExercicio(int ano) const;
    db::Settings BasePCASP() const;

private:
    QString Servidor() const { return ValorOpcional("Servidor"); }
    QString PastaDeTabelas() const;
    QString CaminhoLocal(const QString& raiz, const QString& relativo) const;
    db::Settings Base(const QString& raiz, const QString& pasta, const QString& arquivo) const;

    QString pastaIni_;
    IniFile ini_;
    int ano_;
    std::shared_ptr<db::Counters> contadores_ = std::make_shared<db::Counters>();
};
