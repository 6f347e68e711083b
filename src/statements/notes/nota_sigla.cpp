#include "statements/notes/nota_sigla.h"

#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace statements {
namespace {

constexpr std::array kCamposDeBusca{"GRUPO", "N1", "N2", "N3", "N4"};

db::Condition DaTabela(const ChaveNota& chave, const QString& cds) {
    return {"NUMERO = :numero AND TIPO = :tipo AND CHAVE = :chave AND CDS = :cds",
            {{"numero", chave.numero}, {"tipo", chave.tipo}, {"chave", chave.chave}, {"cds", cds}}};
}

bool EhDaLinha(const db::Row& sigla, const Row& linha) {
    return std::ranges::all_of(kCamposDeBusca, [&](const char* campo) {
        return !linha.Fields().Find(campo) || linha.Text(campo) == sigla.Text(campo);
    });
}

// Null when the table lacks the field.
Value TextoDe(const Row& linha, const QString& campo) {
    return linha.Fields().Find(campo) ? Value(linha.Text(campo)) : Value();
}

Value TextoOuNulo(const Row& linha, const QString& campo) {
    const Value texto = TextoDe(linha, campo);
    return texto.Text().isEmpty() ? Value() : texto;
}

} // namespace

void TDmNotaSigla::preenche_sigla(const ChaveNota& chave, const QString& cds, Table& linhas) const {
    const db::Sql siglas("SELECT * FROM SIGLA_NOTAS WHERE :tabela AND SIGLA <> '' ORDER BY ID",
                         {{"tabela", DaTabela(chave, cds)}});
    for (const db::Row& sigla : conexao_.Query(siglas)) {
        const auto linha =
            std::ranges::find_if(linhas, [&](const Row& candidata) { return EhDaLinha(sigla, candidata); });
        if (linha != linhas.end())
            linha->Set("SIGLA", sigla.Text("SIGLA"));
    }
}

void TDmNotaSigla::gravar(const ChaveNota& chave, const QString& cds, const Table& linhas) const {
    db::Transaction transacao(conexao_);
    conexao_.Execute("DELETE FROM SIGLA_NOTAS WHERE :tabela", {{"tabela", DaTabela(chave, cds)}});
    // The suite's database numbers a row that comes with ID 0.
    db::Statement inclui(conexao_, R"(
        INSERT INTO SIGLA_NOTAS (ID, NUMERO, TIPO, CHAVE, CDS, GRUPO, N1, N2, N3, N4, ISF, SIGLA)
        VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))");
    for (const Row& linha : linhas) {
        if (linha.Text("SIGLA").isEmpty())
            continue;
        inclui.Execute({chave.numero, chave.tipo, chave.chave, cds, linha.Text("GRUPO"), TextoDe(linha, "N1"),
                        TextoDe(linha, "N2"), TextoOuNulo(linha, "N3"), TextoOuNulo(linha, "N4"),
                        TextoOuNulo(linha, "ISF"), linha.Text("SIGLA")});
    }
    transacao.Commit();
}

void PreencheSiglas(const Ambiente& ambiente, const Parametros& parametros, Demonstrativo demonstrativo,
                    std::initializer_list<LinhasComSigla> tabelas) {
    if (!ambiente.notaSigla)
        return;
    const ChaveNota chave = ChaveDaNota(demonstrativo, ambiente.exercicio, parametros);
    for (const LinhasComSigla& tabela : tabelas)
        ambiente.notaSigla->preenche_sigla(chave, tabela.cds, tabela.linhas);
}

} // namespace statements
