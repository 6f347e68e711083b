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
    const QString consulta = QString::fromUtf8(relatorio.consulta);
    if (!consulta.contains(QLatin1String(":ano")))
        return LoadTable(execucao.dm.Conexao().Query(db::Sql(relatorio.consulta)));
    return LoadTable(execucao.dm.Conexao().Query(consulta, {{"ano", QString::number(execucao.chaves.exercicio)}}));
}

QString Titulo(const Row& linha, TituloDaLinha forma) {
    const QString descricao = linha.Text("DESCRICAO");
    switch (forma) {
    case TituloDaLinha::SemAcentos: return RemoveAcentos(descricao.trimmed());
    case TituloDaLinha::Aparado: return descricao.trimmed();
    case TituloDaLinha::ComoGuardado: break;
    }
    return descricao;
}

bool DaSecao(const Row& linha, const SecaoDoRelatorio& secao, bool comPlano) {
    return linha.Text("TIPO_RELATORIO") == QLatin1String(secao.secao) &&
           (!comPlano || !*secao.plano || linha.Text("TIPO_PLANO") == QLatin1String(secao.plano));
}

QString TituloDoGrupo(const RelatorioDoAnexo& relatorio, const SecaoDoRelatorio& secao, int grupo) {
    if (relatorio.forma == FormaDasSecoes::Corrida)
        return QString("Grupo %1").arg(grupo);
    return *secao.plano ? QString("%1 - %2").arg(secao.plano, secao.secao) : QString::fromLatin1(secao.secao);
}

} // namespace

Currency ValorGuardado(const Row& linha, const char* coluna) {
    return linha.IsNull(coluna) ? Currency() : Currency::FromDouble(linha.Real(coluna));
}

std::optional<lrf::Anexo> EscreveSecoes(Execucao& execucao, const RelatorioDoAnexo& relatorio,
                                        const Documentos& documentos) {
    Table linhas = LinhasGuardadas(execucao, relatorio);
    if (linhas.IsEmpty()) {
        if (!relatorio.calcula(execucao))
            throw Error(
                QString("O cálculo do %1 não foi concluído: o arquivo não foi gerado.").arg(Legenda(relatorio)));
        linhas = LinhasGuardadas(execucao, relatorio);
        if (linhas.IsEmpty() && relatorio.semLinhas == SemLinhas::NadaEscrito)
            return std::nullopt;
        if (linhas.IsEmpty() && relatorio.semLinhas == SemLinhas::Recusa)
            throw Error(
                QString("O cálculo do %1 não gravou nenhuma linha: o arquivo não foi gerado.").arg(Legenda(relatorio)));
    }
    const bool corrida = relatorio.forma == FormaDasSecoes::Corrida;
    lrf::Anexo anexo({.numero = relatorio.numeroXml,
                      .descricao = QString("Anexo %1 - BG").arg(relatorio.numeroXml),
                      .tipo = 3,
                      .informacaoAdicional = corrida ? std::nullopt : std::optional(QString()),
                      .notaExplicativa = documentos.nota});
    AnexoEmEscrita escrita{anexo};
    const bool comPlano = linhas.Fields().Find("TIPO_PLANO").has_value();
    int posicao = 0;
    for (const SecaoDoRelatorio& secao : relatorio.secoes(execucao.chaves.exercicio)) {
        ++posicao;
        const int grupo = secao.grupo ? secao.grupo : posicao;
        execucao.progress.ThrowIfCancelled();
        bool aberto = false;
        if (corrida) {
            anexo.NovoGrupo(grupo, TituloDoGrupo(relatorio, secao, grupo));
            aberto = true;
        }
        for (const Row& linha : linhas) {
            if (!DaSecao(linha, secao, comPlano))
                continue;
            std::vector<lrf::Celula> celulas{{lrf::Tag::Descricao, Titulo(linha, secao.titulo)}};
            for (const char* coluna : secao.colunas)
                celulas.push_back({lrf::Tag::Coluna, corrida ? ValorCurto(ValorGuardado(linha, coluna))
                                                             : ValorZeroPontoZero(ValorGuardado(linha, coluna))});
            if (secao.linha && !secao.linha(linha, celulas, escrita))
                continue;
            if (!aberto) {
                anexo.NovoGrupo(grupo, TituloDoGrupo(relatorio, secao, grupo));
                aberto = true;
            }
            anexo.CriaLinha(corrida ? escrita.numero++ : linha.Int("CODIGO"), std::move(celulas));
        }
        if (relatorio.depoisDaSecao)
            relatorio.depoisDaSecao(execucao, posicao, escrita);
    }
    if (anexo.Grupos().empty())
        throw Error(QString("As linhas guardadas do %1 não pertencem a nenhuma das suas seções: o arquivo não foi "
                            "gerado.")
                        .arg(Legenda(relatorio)));
    return anexo;
}

} // namespace general_balance
