#include "statements/floating_debt/credores.h"

#include "core/util/text.h"

namespace statements {
namespace {

using Documento = std::pair<QString, QString>; // Kind and number.

// "NAME COD:12"; of several persons with one document, the first.
std::map<Documento, QString> LePessoas(db::Connection& conexao) {
    std::map<Documento, QString> pessoas;
    for (const db::Row& row :
         conexao.Query("SELECT AUDESP_TIPO, AUDESP_NUMERO, NOME, CODIF FROM DESFOR ORDER BY CODIF"))
        pessoas.try_emplace({row.Text("AUDESP_TIPO"), row.Text("AUDESP_NUMERO")},
                            row.Text("NOME") + " COD:" + row.Text("CODIF"));
    return pessoas;
}

// What has no entry stays missing, and prints blank.
struct ContaCorrente {
    std::optional<Currency> inicial;
    std::optional<Currency> creditos;
    std::optional<Currency> debitos;
    Currency saldo;
};

void Soma(std::optional<Currency>& total, Currency valor) {
    total = total.value_or(Currency()) + valor;
}

} // namespace

Table TabelaDeCredores() {
    return Table({{"BALCO", FieldType::Text, 21},
                  {"CORRENTE", FieldType::Text, 500},
                  {"ISF", FieldType::Text, 1},
                  {"SALDO_INICIAL", FieldType::Money},
                  {"CREDI", FieldType::Money},
                  {"DEBIT", FieldType::Money},
                  {"SALDO_FINAL", FieldType::Money}});
}

Table QuadroDeCredores(const Contexto& contexto, const Razao& razao) {
    std::map<Documento, QString> pessoas = LePessoas(contexto.livros);
    const Selecao selecao{
        .contas = kContasComCredor, .tipos = Ate(33), .janela = Janela::Exercicio, .condicao = &Movimento::deCredor};

    std::map<std::array<QString, 3>, ContaCorrente> credores;
    for (const Movimento* movimento : razao.Movimentos(selecao)) {
        const Documento documento{movimento->tipoDoCredor, movimento->documentoDoCredor};
        const QString corrente = pessoas[documento] + " TP:" + documento.first + ' ' + documento.second;
        ContaCorrente& valores = credores[{movimento->conta, corrente.trimmed(), SeVazio(movimento->isf, "-")}];
        valores.saldo += SaldoCredor(*movimento);
        if (movimento->dia == Dia::Abertura) {
            Soma(valores.inicial, SaldoCredor(*movimento));
        } else {
            Soma(valores.creditos, movimento->creditos);
            Soma(valores.debitos, movimento->debitos);
        }
    }

    Table linhas = TabelaDeCredores();
    for (const auto& [chave, valores] : credores)
        linhas.AppendValues(
            {chave[0], chave[1], chave[2], valores.inicial, valores.creditos, valores.debitos, valores.saldo});
    return linhas;
}

} // namespace statements
