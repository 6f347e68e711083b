#include "annexes/prestacao/licitacoes.h"

#include "annexes/frame/moldura.h"
#include "annexes/prestacao/lista.h"
#include "core/dm.h"
#include "core/print/relatorio.h"
#include "platform/db/connection.h"

namespace annexes {
namespace {

using lista::DataCurta;
using lista::Le;

constexpr auto kContratos = R"(
    SELECT A.CODIGO, A.EMPRESA, A.PROCLIC AS NUMLIC, B.NOME AS ORGAOLICITANTE, A.NPROLI AS PROCESSOADM,
           A.DTPUBL AS PUBLICACAOAVISO, COALESCE(A.MODALI, A.FLEGAL) AS MODALIDADE, A.OBJETO,
           CAST(A.VALCON AS NUMERIC(15,2)) AS VALORLICITACAO
    FROM CONTRATOS A
    LEFT JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA
    WHERE :entidade AND :selecao
    ORDER BY A.PROCLIC, A.CODIGO)";

// The five details of every bidding of the print, each in one read.
constexpr auto kHabilitados = R"(
    SELECT DISTINCT L.PROCLIC, P.NOME FROM PROLIC P INNER JOIN CADLICITACAO L ON L.NUMLIC = P.NUMLIC
    WHERE P.STATUS = 'A' AND :processos
    ORDER BY 1, 2)";
constexpr auto kClassificados = R"(
    SELECT DISTINCT L.PROCLIC, P.NOME FROM PROLIC P INNER JOIN CADLICITACAO L ON L.NUMLIC = P.NUMLIC
    WHERE :processos AND EXISTS (SELECT 1 FROM CADPRO C WHERE C.NUMLIC = P.NUMLIC
          AND C.CODIF = P.CODIF AND C.SUBEM > 0 AND C.STATUS = 'C')
    ORDER BY 1, 2)";
constexpr auto kPropostas = R"(
    SELECT L.PROCLIC, F.NOME, MIN(C.SUBEM) AS ORDEM
    FROM CADPRO C
    INNER JOIN CADLICITACAO L ON L.NUMLIC = C.NUMLIC
    INNER JOIN DESFOR F ON F.CODIF = C.CODIF
    WHERE C.STATUS <> 'N' AND C.VATO1 > 0 AND :processos
    GROUP BY L.PROCLIC, F.NOME
    ORDER BY 1, 3, 2)";
constexpr auto kResultados = R"(
    SELECT DISTINCT K.PROCLIC,
           F.NOME || ' - ' || COALESCE(F.NOM_FANT, '') || ' - ' || COALESCE(F.INSMF, '') AS CONCORRENTE,
           K.CODIGO AS CODCONTRATO
    FROM CONTRATOS K
    INNER JOIN DESFOR F ON F.CODIF = K.CODIF
    INNER JOIN CADLICITACAO L ON L.PROCLIC = K.PROCLIC
    INNER JOIN CADPRO C ON C.NUMLIC = L.NUMLIC AND C.CODIF = K.CODIF
    WHERE C.SUBEM = 1 AND C.STATUS = 'C' AND :processos
    ORDER BY 1, 3)";
constexpr auto kContratantes = R"(
    SELECT K.PROCLIC, K.CODIGO, P.NOME, SUM(C.VATO1) AS VALORCONTRATO, K.VIGENI, K.VIGENF, K.VEICPUB, K.DTPUBL
    FROM CONTRATOS K
    INNER JOIN CADLICITACAO L ON L.PROCLIC = K.PROCLIC
    INNER JOIN CADPRO C ON C.NUMLIC = L.NUMLIC AND C.CODIF = K.CODIF AND C.SUBEM = 1
    LEFT JOIN PROLIC P ON P.NUMLIC = L.NUMLIC AND P.CODIF = K.CODIF
    WHERE :processos
    GROUP BY K.PROCLIC, K.CODIGO, P.NOME, K.VIGENI, K.VIGENF, K.VEICPUB, K.DTPUBL
    ORDER BY 1, 2)";
constexpr auto kAssinantes = R"(
    SELECT CONTRATO, TIPOASSINATURA, NOME, CPF FROM CPFCONTRATOS WHERE :contratos)";

db::Condition DaSelecao(const Contexto& contexto, const Selecao& selecao) {
    const auto valor = [&](const char* campo) {
        const auto achado = selecao.find(campo);
        return achado == selecao.end() ? QString() : achado->second.trimmed();
    };
    db::Condition condicao;
    const bool contratos = !valor("EdContratoDe").isEmpty() && !valor("EdContratoAte").isEmpty();
    const bool licitacoes = !valor("EdLicitacaoDe").isEmpty() && !valor("EdLicitacaoAte").isEmpty();
    if (contratos)
        condicao &= db::Condition("A.CODIGO BETWEEN :de AND :ate",
                                  {{"de", valor("EdContratoDe")}, {"ate", valor("EdContratoAte")}});
    if (licitacoes)
        condicao &= db::Condition("A.PROCLIC BETWEEN :de AND :ate",
                                  {{"de", valor("EdLicitacaoDe")}, {"ate", valor("EdLicitacaoAte")}});
    if (!contratos && !licitacoes) {
        const MesDeReferencia mes = DiasDoMes(contexto.inicio.year(), contexto.mes);
        condicao &= db::Condition("A.DTASSI BETWEEN :a AND :b", {{"a", mes.primeiro}, {"b", mes.ultimo}});
    }
    return condicao;
}

} // namespace

Licitacoes CarregaLicitacoes(TDM& dm, const Contexto& contexto, const Selecao& selecao) {
    Licitacoes licitacoes;
    licitacoes.contratos =
        Le(dm, kContratos,
           {{"entidade", contexto.entidades.Condicao("A.EMPRESA")}, {"selecao", DaSelecao(contexto, selecao)}},
           {{"CODIGO"},
            {"EMPRESA", FieldType::Integer},
            {"NUMLIC"},
            {"ORGAOLICITANTE"},
            {"PROCESSOADM"},
            {"PUBLICACAOAVISO", FieldType::Date},
            {"MODALIDADE"},
            {"OBJETO"},
            {"VALORLICITACAO", FieldType::Money}});
    std::vector<Value> processos;
    for (const Row& contrato : licitacoes.contratos) {
        if (!contrato.Text("NUMLIC").isEmpty() &&
            std::ranges::find(processos, Value(contrato.Text("NUMLIC"))) == processos.end())
            processos.push_back(contrato.Text("NUMLIC"));
    }
    const auto doProcesso = [&](const char* coluna) {
        return db::Parameters{{"processos", db::In(db::Sql(coluna), processos)}};
    };
    const std::vector<Field> nomes = {{"PROCLIC"}, {"NOME"}};
    licitacoes.habilitados = Le(dm, kHabilitados, doProcesso("L.PROCLIC"), nomes);
    licitacoes.classificados = Le(dm, kClassificados, doProcesso("L.PROCLIC"), nomes);
    licitacoes.propostas = Le(dm, kPropostas, doProcesso("L.PROCLIC"), nomes);
    licitacoes.resultados =
        Le(dm, kResultados, doProcesso("K.PROCLIC"), {{"PROCLIC"}, {"CONCORRENTE"}, {"CODCONTRATO"}});
    licitacoes.contratantes = Le(dm, kContratantes, doProcesso("K.PROCLIC"),
                                 {{"PROCLIC"},
                                  {"CODIGO"},
                                  {"NOME"},
                                  {"VALORCONTRATO", FieldType::Money},
                                  {"VIGENI", FieldType::Date},
                                  {"VIGENF", FieldType::Date},
                                  {"VEICPUB"},
                                  {"DTPUBL", FieldType::Date},
                                  {"PRAZOVIGENCIA"},
                                  {"PUBLICCONTRATO"},
                                  {"REPRESLEGAL_NOME1"},
                                  {"REPRESLEGAL_CPF1"},
                                  {"REPRESLEGAL_NOME2"},
                                  {"REPRESLEGAL_CPF2"}});

    // The first signer of each side of every contract.
    std::vector<Value> contratos;
    for (const Row& linha : licitacoes.contratantes)
        contratos.push_back(linha.Text("CODIGO"));
    std::map<std::pair<QString, QString>, std::pair<QString, QString>> assinantes;
    for (const db::Row& linha :
         dm.Conexao().Query(kAssinantes, {{"contratos", db::In(db::Sql("CONTRATO"), contratos)}}))
        assinantes.try_emplace({linha.Text("CONTRATO"), linha.Text("TIPOASSINATURA")}, linha.Text("NOME"),
                               linha.Text("CPF"));
    for (Row& linha : licitacoes.contratantes) {
        linha.Set("PRAZOVIGENCIA", DataCurta(linha.Date("VIGENI")) + " até " + DataCurta(linha.Date("VIGENF")));
        linha.Set("PUBLICCONTRATO", linha.Text("VEICPUB") + " - " + DataCurta(linha.Date("DTPUBL")));
        for (const auto& [tipo, sufixo] : {std::pair{"E", "1"}, std::pair{"F", "2"}}) {
            const auto assinante = assinantes.find({linha.Text("CODIGO"), tipo});
            if (assinante != assinantes.end()) {
                linha.Set(QString("REPRESLEGAL_NOME") + sufixo, assinante->second.first);
                linha.Set(QString("REPRESLEGAL_CPF") + sufixo, assinante->second.second);
            }
        }
    }
    return licitacoes;
}

void ImprimeLicitacoes(TDM& dm, const Contexto& contexto, const Selecao& selecao) {
    Licitacoes licitacoes = CarregaLicitacoes(dm, contexto, selecao);
    if (licitacoes.contratos.IsEmpty()) {
        dm.Mensagem("Relatório sem informação.", MessageKind::Warning, "Atenção");
        return;
    }
    Relatorio relatorio =
        AbreRelatorio(dm, contexto, ":/src/annexes/prestacao/licitacoes.layout",
                      "TCE MS - SUBANEXO XVII - DEM./CONTRATOS/INSTR.HÁBEIS/PROVENIENTES DE PROC.LICITATORIO");
    relatorio.Add("Contratos", std::move(licitacoes.contratos));
    relatorio.Add("Habilitados", std::move(licitacoes.habilitados));
    relatorio.Add("Classificados", std::move(licitacoes.classificados));
    relatorio.Add("Propostas", std::move(licitacoes.propostas));
    relatorio.Add("Resultados", std::move(licitacoes.resultados));
    PontuaDocumentos(licitacoes.contratantes, {"REPRESLEGAL_CPF1", "REPRESLEGAL_CPF2"});
    relatorio.Add("Contratantes", std::move(licitacoes.contratantes));
    ImprimeRelatorio(dm, std::move(relatorio));
}

} // namespace annexes
