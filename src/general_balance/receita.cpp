#include "general_balance/receita.h"

#include "platform/db/connection.h"

namespace general_balance {
namespace {

std::vector<LinhaDaReceita> LeProcedimento(db::Connection& conexao, const char* procedimento, bool deducao,
                                           QDate inicio, QDate fim) {
    std::vector<LinhaDaReceita> linhas;
    for (const db::Row& row :
         conexao.Query("SELECT * FROM :procedimento(:inicio, :fim)",
                       {{"procedimento", db::Sql::Name(procedimento)}, {"inicio", inicio}, {"fim", fim}})) {
        LinhaDaReceita linha{.ficha = row.Int("FICHA"),
                             .orcadaInicial = row.Money("ORCADA_INICIAL"),
                             .orcadaAtual = row.Money("ORCADA_ATUAL"),
                             .atual = row.Money("ATUAL"),
                             .mes = row.Money("MES"),
                             .difMais = row.Money("DIF_MAIS"),
                             .difMenos = row.Money("DIF_MENOS"),
                             .difMaisInicial = row.Money("DIF_MAIS_INICIAL"),
                             .difMenosInicial = row.Money("DIF_MENOS_INICIAL")};
        for (int nivel = 1; nivel <= 8; ++nivel) {
            const auto texto = [&](const char* coluna) {
                std::optional<QString> valor = row.OptionalText(coluna + std::to_string(nivel));
                if (valor)
                    *valor = valor->trimmed();
                return valor;
            };
            linha.niveis[static_cast<size_t>(nivel - 1)] = {texto("N"), texto("NOME")};
        }
        if (deducao) {
            linha.codreRef = row.Text("CODRE_REF").trimmed();
            linha.codTce = row.Text("COD_TCE").trimmed();
        }
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

} // namespace

const FichaDaReceita* ReceitaDoExercicio::Ficha(int ficha, int entidade) const {
    const auto encontrada = fichas.find(ficha);
    if (encontrada == fichas.end() || (entidade != 0 && encontrada->second.empresa != entidade))
        return nullptr;
    return &encontrada->second;
}

ReceitaDoExercicio LeReceitaDoExercicio(db::Connection& conexao, int exercicio) {
    return LeReceita(conexao, QDate(exercicio, 1, 1), QDate(exercicio, 12, 31));
}

ReceitaDoExercicio LeReceita(db::Connection& conexao, QDate inicio, QDate fim) {
    ReceitaDoExercicio receita;
    for (const db::Row& row : conexao.Query(db::Sql("SELECT FICHA, CODRE, EXTRA, EMPRESA FROM RECDIS")))
        receita.fichas[row.Int("FICHA")] = {row.Text("CODRE").trimmed(), row.Text("EXTRA").trimmed() != "N",
                                            row.Int("EMPRESA")};
    for (const db::Row& row : conexao.Query(db::Sql("SELECT CODRE, COD_TCE FROM RECTAB")))
        receita.codigosDoTribunal[row.Text("CODRE").trimmed()] = row.Text("COD_TCE").trimmed();
    receita.receitas = LeProcedimento(conexao, "RECEITA_NIVEL", false, inicio, fim);
    receita.deducoes = LeProcedimento(conexao, "RECEITA_NIVEL_DEDUCOES_TCE", true, inicio, fim);
    return receita;
}

} // namespace general_balance
