#include "statements/previous_year/linhas_guardadas.h"

#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "statements/ledger/exercicio_anterior.h"

namespace statements {
namespace {

// The widths of the table's columns; longer text is cut, as the suite's own forms cut it.
constexpr int kLarguraDaChave = 25;
constexpr int kLarguraDaDescricao = 120;
constexpr int kLarguraDoNivel = 13;
constexpr int kLarguraDoNome = 180;

LinhaGuardada Cortada(LinhaGuardada linha) {
    linha.contabil.truncate(kLarguraDaChave);
    linha.descricao.truncate(kLarguraDaDescricao);
    for (QString* nivel : {&linha.n1, &linha.n2, &linha.n3})
        nivel->truncate(kLarguraDoNivel);
    for (QString* nome : {&linha.nome1, &linha.nome2, &linha.nome3})
        nome->truncate(kLarguraDoNome);
    return linha;
}

// The financial balance reads empty levels as nulls and tidies them so when it prints.
Value OuNulo(const QString& texto) {
    return texto.isEmpty() ? Value() : Value(texto);
}

} // namespace

void LinhasGuardadas::Carrega(db::Connection& conexao, int empresaDe, int empresaAte) {
    const db::Sql consulta(R"(
        SELECT EMPRESA, CONTABIL, DESCRICAOCONTABIL, VALOR, TOTALIZADOR, N1, NOME1, N2, NOME2, N3, NOME3
        FROM BALANCOANTERIOR
        WHERE BALANCO = CAST(:balanco AS CHAR(15)) AND EXERCICIO = :exercicio AND EMPRESA BETWEEN :de AND :ate
        ORDER BY EMPRESA, CONTABIL)",
                           {{"balanco", balanco_}, {"exercicio", exercicio_}, {"de", empresaDe}, {"ate", empresaAte}});
    for (const db::Row& row : conexao.Query(consulta)) {
        LinhaGuardada linha{row.Text("CONTABIL"),
                            row.Text("DESCRICAOCONTABIL"),
                            row.Text("TOTALIZADOR") == u"S",
                            row.Text("N1"),
                            row.Text("NOME1"),
                            row.Text("N2"),
                            row.Text("NOME2"),
                            row.Text("N3"),
                            row.Text("NOME3"),
                            row.Money("VALOR")};
        const Chave chave{row.Int("EMPRESA"), linha.contabil};
        linhas_.insert_or_assign(chave, Estado{std::move(linha)});
    }
}

LinhasGuardadas::Estado& LinhasGuardadas::Inclui(int empresa, LinhaGuardada linha) {
    linha = Cortada(std::move(linha));
    const Chave chave{empresa, linha.contabil};
    return linhas_.insert_or_assign(chave, Estado{std::move(linha), true}).first->second;
}

void LinhasGuardadas::Garante(int empresa, LinhaGuardada linha) {
    linha.valor = Currency();
    if (!Existe(empresa, linha.contabil.left(kLarguraDaChave)))
        Inclui(empresa, std::move(linha));
}

void LinhasGuardadas::Reescreve(int empresa, LinhaGuardada linha) {
    const auto existente = linhas_.find({empresa, linha.contabil.left(kLarguraDaChave)});
    const bool somada = existente != linhas_.end() && existente->second.somada;
    Inclui(empresa, std::move(linha)).somada = somada;
}

void LinhasGuardadas::Soma(int empresa, LinhaGuardada linha, Currency valor) {
    const auto existente = linhas_.find({empresa, linha.contabil.left(kLarguraDaChave)});
    if (existente == linhas_.end()) {
        linha.valor = valor;
        Inclui(empresa, std::move(linha)).somada = true;
        return;
    }
    Estado& estado = existente->second;
    estado.linha.valor = estado.somada ? estado.linha.valor + valor : valor;
    estado.somada = true;
    estado.alterada = true;
}

bool LinhasGuardadas::Existe(int empresa, const QString& contabil) const {
    return Busca(empresa, contabil) != nullptr;
}

const LinhaGuardada* LinhasGuardadas::Busca(int empresa, const QString& contabil) const {
    const auto linha = linhas_.find({empresa, contabil});
    return linha == linhas_.end() ? nullptr : &linha->second.linha;
}

std::vector<const LinhaGuardada*> LinhasGuardadas::DaEmpresa(int empresa) const {
    std::vector<const LinhaGuardada*> daEmpresa;
    for (auto linha = linhas_.lower_bound({empresa, QString()});
         linha != linhas_.end() && linha->first.first == empresa; ++linha)
        daEmpresa.push_back(&linha->second.linha);
    return daEmpresa;
}

void LinhasGuardadas::AnotaSemAnoFechado(const std::vector<int>& empresas, bool semAnoFechado) {
    for (const int empresa : empresas)
        semAnoFechado_[empresa] = semAnoFechado;
}

void LinhasGuardadas::Grava(db::Connection& conexao, bool excluiAntes, int empresaDe, int empresaAte) const {
    db::Transaction transacao(conexao);
    if (excluiAntes) {
        conexao.Execute("DELETE FROM BALANCOANTERIOR WHERE BALANCO = CAST(:balanco AS CHAR(15)) AND EXERCICIO = "
                        ":exercicio AND EMPRESA BETWEEN :de AND :ate",
                        {{"balanco", balanco_}, {"exercicio", exercicio_}, {"de", empresaDe}, {"ate", empresaAte}});
    }
    db::Statement grava(conexao, R"(
        UPDATE OR INSERT INTO BALANCOANTERIOR (BALANCO, EXERCICIO, EMPRESA, CONTABIL, DESCRICAOCONTABIL, VALOR,
                                              TOTALIZADOR, N1, NOME1, N2, NOME2, N3, NOME3)
        VALUES (?, ?, ?, ?, ?, CAST(? AS NUMERIC(18, 4)), ?, ?, ?, ?, ?, ?, ?)
        MATCHING (BALANCO, EXERCICIO, EMPRESA, CONTABIL))");
    for (const auto& [chave, estado] : linhas_) {
        if (!estado.alterada && !excluiAntes)
            continue;
        const LinhaGuardada& linha = estado.linha;
        grava.Execute({balanco_, exercicio_, chave.first, linha.contabil, linha.descricao, linha.valor,
                       linha.totalizador ? "S" : "N", OuNulo(linha.n1), linha.nome1, OuNulo(linha.n2),
                       OuNulo(linha.nome2), OuNulo(linha.n3), OuNulo(linha.nome3)});
    }
    for (const auto& [empresa, semAnoFechado] : semAnoFechado_) {
        if (semAnoFechado)
            grava.Execute({kSemAnoFechado, exercicio_, empresa, balanco_,
                           QString("Gravado sem o banco de dados do exercício %1").arg(exercicio_), Currency(), "N",
                           Value(), QString(), Value(), Value(), Value(), Value()});
        else
            RetiraMarcaSemAnoFechado(conexao, balanco_, exercicio_, empresa);
    }
    transacao.Commit();
}

void RetiraMarcaSemAnoFechado(db::Connection& conexao, const QString& balanco, int exercicio, int empresa) {
    conexao.Execute("DELETE FROM BALANCOANTERIOR WHERE BALANCO = CAST(:marca AS CHAR(15)) AND EXERCICIO = :exercicio "
                    "AND EMPRESA = :empresa AND CONTABIL = CAST(:balanco AS CHAR(25))",
                    {{"marca", kSemAnoFechado}, {"exercicio", exercicio}, {"empresa", empresa}, {"balanco", balanco}});
}

} // namespace statements
