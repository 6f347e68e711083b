// Bare books on which a test writes its own chart and ledger, and the means to read a statement's tables.
#pragma once

#include "core/util/text.h"
#include "platform/table/table.h"
#include "statements/frame/contexto.h"
#include "statements/notes/nota_sigla.h"
#include "tests/support/suite.h"

namespace test {

// These fields of each row, one text to a row: "111|10,5".
inline QStringList Campos(const Table& tabela, const QStringList& campos) {
    QStringList linhas;
    for (const Row& linha : tabela) {
        QStringList textos;
        for (const QString& campo : campos)
            textos << linha.Text(campo);
        linhas << textos.join(u'|');
    }
    return linhas;
}

class LivrosTest : public BareBooksTest {
protected:
    // With every heading above it, titled by its digits: "T11", "T111"...
    void Conta(const QString& conta, const Value& isf = {}, const QString& titulo = {}) {
        const auto nivel = [&](int digitos) { return CompletaComZeros(conta.left(digitos)); };
        for (const int digitos : {1, 2, 3, 4, 5, 7, 9}) {
            const bool propria = nivel(digitos) == conta;
            if (!Lines("SELECT 1 FROM CONPLA_TCE WHERE BALCO = :conta", {{"conta", nivel(digitos)}}).isEmpty())
                continue;
            Insert("CONPLA_TCE (BALCO, TITCO, IDENTIFICADOR_SUP_FINAN, N2, N3, N4, N6)",
                   {{nivel(digitos), propria && !titulo.isEmpty() ? titulo : 'T' + conta.left(digitos),
                     propria ? isf : Value(), nivel(std::min(digitos, 2)), nivel(std::min(digitos, 3)),
                     nivel(std::min(digitos, 4)), nivel(std::min(digitos, 7))}});
        }
    }

    // A debit, or a credit when negative: of entity 1, kind 4 and 10 March unless `colunas` say otherwise.
    void Lanca(const QString& conta, int debito, const std::map<QString, Value>& colunas = {}) {
        Conta(conta);
        std::map<QString, Value> linha = colunas;
        linha.insert({{"BALCO", conta},
                      {"UG", 1},
                      {"IE", 4},
                      {"DATAE", Day(10, 3, exercicio)},
                      {"DEBIT", std::max(debito, 0)},
                      {"CREDI", std::max(-debito, 0)}});
        QStringList nomes;
        std::vector<Value> valores;
        for (const auto& [nome, valor] : linha) {
            nomes << nome;
            valores.push_back(valor);
        }
        Insert("CONDIA_TCE (" + nomes.join(", ") + ")", {valores});
    }

    void Abre(const QString& conta, int debito, std::map<QString, Value> colunas = {}) {
        colunas.insert({{"IE", 1}, {"DATAE", Day(1, 1, exercicio)}});
        Lanca(conta, debito, colunas);
    }

    // A stored figure of the year before, of entity 1.
    void Guarda(const char* balanco, const char* chave, int valor, const std::array<Value, 6>& niveis = {},
                const char* descricao = "") {
        const auto& [n1, nome1, n2, nome2, n3, nome3] = niveis;
        Insert("BALANCOANTERIOR (BALANCO, EXERCICIO, EMPRESA, CONTABIL, VALOR, TOTALIZADOR, DESCRICAOCONTABIL, "
               "N1, NOME1, N2, NOME2, N3, NOME3)",
               {{balanco, exercicio - 1, 1, chave, valor, "N", descricao, n1, nome1, n2, nome2, n3, nome3}});
    }

    // The note "Texto da nota" and the marker "7", for December and all entities.
    void Anota(int numero, const char* cds, const char* grupo, const std::array<Value, 4>& niveis) {
        Insert("DOCUMENTOS_RTF (NUMERO, TIPO, CHAVE, RTF)", {{numero, 1000, "202012100", "Texto da nota"}});
        Insert("SIGLA_NOTAS (ID, NUMERO, TIPO, CHAVE, CDS, GRUPO, N1, N2, N3, N4, SIGLA)",
               {{0, numero, 1000, "202012100", cds, grupo, niveis[0], niveis[1], niveis[2], niveis[3], "7"}});
    }

    void NoEstado(const char* uf, int ano = demo::kOpenYear) {
        exercicio = ano;
        parametros.data = Day(31, 12, ano);
        Execute("UPDATE CADCLI SET EST = :uf, MEXER = :ano", {{"uf", uf}, {"ano", ano}});
        Start();
    }

    statements::Ambiente Ambiente() { return {Dm(), progress, &notaSigla_.emplace(Dm().Conexao())}; }

    int exercicio = demo::kOpenYear;
    statements::Parametros parametros{.mes = "Dezembro", .data = Day(31, 12), .descTipoBalanco = "CONSOLIDADO"};

private:
    std::optional<statements::TDmNotaSigla> notaSigla_;
};

} // namespace test
