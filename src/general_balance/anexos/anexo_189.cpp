// Annex 189: the current net revenue of December, copied from the rows that the fiscal report's annex 3 stored.
#include "core/util/text.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "general_balance/xml/escritor.h"
#include "platform/db/connection.h"

namespace general_balance {
namespace {

constexpr auto kLinhasDeDezembro = R"(
    SELECT CODIGO, DESCRICAO, MES1, MES2, MES3, MES4, MES5, MES6, MES7, MES8, MES9, MES10, MES11, MES12, TOTAL,
           DOT_ATUAL
    FROM ANEXO_RREO_03
    WHERE MES = '12' AND DESCRICAO <> 'MESES' AND ANO = CAST(:ano AS VARCHAR(4))
    ORDER BY CODIGO)";

constexpr const char* kColunas[] = {"MES1", "MES2", "MES3",  "MES4",  "MES5",  "MES6",  "MES7",
                                    "MES8", "MES9", "MES10", "MES11", "MES12", "TOTAL", "DOT_ATUAL"};

std::optional<lrf::Anexo> BG_XML_189(Execucao& execucao, const Documentos& documentos) {
    lrf::Anexo anexo({.numero = 189,
                      .descricao = "Anexo 189 - BG",
                      .tipo = 3,
                      .informacaoAdicional = QString(),
                      .notaExplicativa = documentos.nota});
    anexo.NovoGrupo(1, "Grupo 1");
    for (const db::Row& linha :
         execucao.dm.Conexao().Query(kLinhasDeDezembro, {{"ano", QString::number(execucao.chaves.exercicio)}})) {
        std::vector<lrf::Celula> celulas{{lrf::Tag::Descricao, RemoveAcentos(linha.Text("DESCRICAO"))}};
        for (const char* coluna : kColunas)
            celulas.push_back({lrf::Tag::Coluna, ValorCurto(linha.IsNull(coluna) ? 0.0 : linha.Real(coluna))});
        anexo.CriaLinha(linha.Int("CODIGO"), std::move(celulas));
    }
    if (anexo.Grupos().front().linhas.empty())
        return std::nullopt;
    return anexo;
}

} // namespace

const Ganchos kGanchosAnexo189{.escreve = BG_XML_189};

} // namespace general_balance
