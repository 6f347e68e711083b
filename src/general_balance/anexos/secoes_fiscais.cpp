#include "general_balance/anexos/secoes_fiscais.h"

#include "core/util/text.h"
#include "general_balance/execucao.h"
#include "general_balance/tabela.h"
#include "general_balance/xml/escritor.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "platform/table/load_table.h"

namespace general_balance {
namespace {

QString Legenda(const RelatorioDoAnexo& relatorio) {
    const DefinicaoDoAnexo* anexo = AnexoPorNumero(Anexos(), QString::fromLatin1(relatorio.anexo));
    return anexo ? QString::fromUtf8(anexo->legenda) : QString("XML %1").arg(QLatin1String(relatorio.anexo));
}

Table LinhasGuardadas(Execucao& execucao, const RelatorioDoAnexo& relatorio) {
    return LoadTable(execucao.dm.Conexao().Query(db::Sql(relatorio.consulta)));
}

Currency Valor(const Row& linha, const char* coluna) {
    return linha.IsNull(coluna) ? Currency() : Currency::FromDouble(linha.Real(coluna));
}

} // namespace

std::optional<lrf::Anexo> EscreveSecoes(Execucao& execucao, const RelatorioDoAnexo& relatorio,
                                        const Documentos& documentos) {
    Table linhas = LinhasGuardadas(execucao, relatorio);
    if (linhas.IsEmpty()) {
        if (!relatorio.calcula(execucao))
            throw Error(
                QString("O cálculo do %1 não foi concluído: o arquivo não foi gerado.").arg(Legenda(relatorio)));
        linhas = LinhasGuardadas(execucao, relatorio);
        if (linhas.IsEmpty())
            throw Error(
                QString("O cálculo do %1 não gravou nenhuma linha: o arquivo não foi gerado.").arg(Legenda(relatorio)));
    }
    lrf::Anexo anexo({.numero = relatorio.numeroXml,
                      .descricao = QString("Anexo %1 - BG").arg(relatorio.numeroXml),
                      .tipo = 3,
                      .informacaoAdicional = QString(),
                      .notaExplicativa = documentos.nota});
    const bool comPlano = linhas.Fields().Find("TIPO_PLANO").has_value();
    int grupo = 0;
    for (const SecaoDoRelatorio& secao : relatorio.secoes(execucao.chaves.exercicio)) {
        ++grupo;
        execucao.progress.ThrowIfCancelled();
        bool aberto = false;
        for (const Row& linha : linhas) {
            if (linha.Text("TIPO_RELATORIO") != QLatin1String(secao.secao) ||
                (comPlano && *secao.plano && linha.Text("TIPO_PLANO") != QLatin1String(secao.plano)))
                continue;
            if (!aberto) {
                const QString titulo =
                    *secao.plano ? QString("%1 - %2").arg(secao.plano, secao.secao) : QString::fromLatin1(secao.secao);
                anexo.NovoGrupo(grupo, titulo);
                aberto = true;
            }
            std::vector<lrf::Celula> celulas{{lrf::Tag::Descricao, RemoveAcentos(linha.Text("DESCRICAO").trimmed())}};
            for (const char* coluna : secao.colunas)
                celulas.push_back({lrf::Tag::Coluna, ValorZeroPontoZero(Valor(linha, coluna))});
            anexo.CriaLinha(linha.Int("CODIGO"), std::move(celulas));
        }
    }
    if (anexo.Grupos().empty())
        throw Error(QString("As linhas guardadas do %1 não pertencem a nenhuma das suas seções: o arquivo não foi "
                            "gerado.")
                        .arg(Legenda(relatorio)));
    return anexo;
}

} // namespace general_balance
