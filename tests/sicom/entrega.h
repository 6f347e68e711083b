// Runs a SICOM delivery on a test's books and reads its files back as the court would, by column.
//
//     const test::Entrega entrega = test::Mensal(*this, 1, 3, {"EMP"});
//     EXPECT_EQ(entrega.Soma("EMP", 10, 580), entrega.Soma("EMP", 11, 40));
//     EXPECT_THAT(entrega.Erros(), ElementsAre("M.EMP.0007"));
#pragma once

#include "sicom/generation/geracao.h"
#include "tests/support/suite.h"

namespace test {

// A line without its CR LF. Columns count from 1, as in the court's layouts.
struct Registro {
    QString linha;

    int Tipo() const { return Texto(1, 2).toInt(); }
    int Sequencia() const { return linha.right(6).toInt(); }
    QString Texto(int coluna, int largura) const { return linha.mid(coluna - 1, largura); }
    Currency Valor(int coluna, int largura = 13) const { return Value(Texto(coluna, largura)).Money(); }
    // Without the sequence, and with every run of blanks as one: a line short enough to spell out in a test.
    QString Resumo() const { return linha.chopped(6).simplified(); }
};

// Reading a delivery checks every file in it: each line has its file's length in bytes, unless an error is logged
// against that line, ends in CR LF and carries the sequence 1, 2, 3 ..., with the trailer last.
class Entrega {
public:
    // Into the suite's output folder, unless the order names another.
    Entrega(Suite& suite, sicom::Pedido pedido);

    sicom::Desfecho Desfecho() const { return desfecho_; }
    const std::vector<sicom::ArquivoGerado>& Arquivos() const { return gerador_.Arquivos(); }
    const std::vector<sicom::Ocorrencia>& Ocorrencias() const { return gerador_.Log().Ocorrencias(); }
    // The codes logged, warnings included, in order.
    QStringList Erros() const;

    // All of a file but its trailer, or its records of one type.
    const std::vector<Registro>& Registros(const QString& codigo) const { return registros_.at(codigo); }
    std::vector<Registro> Registros(const QString& codigo, int tipo) const;
    std::vector<int> Tipos(const QString& codigo) const;
    QStringList Resumos(const QString& codigo, int tipo) const;
    Currency Soma(const QString& codigo, int tipo, int coluna, int largura = 13) const;

private:
    std::vector<Registro> Le(const QString& caminho, const QString& nome, int brancos) const;

    sicom::TDmArqs_2020 gerador_;
    sicom::Desfecho desfecho_;
    std::map<QString, std::vector<Registro>> registros_;
};

// Without an archive; every file when none is named.
Entrega Mensal(Suite& suite, int entidade, int mes, const QStringList& arquivos = {});
Entrega Anual(Suite& suite, const QStringList& arquivos = {});

} // namespace test
