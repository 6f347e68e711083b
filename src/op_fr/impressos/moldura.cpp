#include "op_fr/impressos/moldura.h"

#include "core/dm.h"
#include "core/document_store.h"
#include "core/errors.h"
#include "platform/db/connection.h"
#include "platform/values/dates.h"

namespace op_fr {
namespace {

constexpr auto kLeiDoOrcamento = "SELECT FIRST 1 LEI, DTLEI, IMPRIME_LEIDATA FROM PARAMORC";

constexpr auto kLeiDoPlano = R"(
    SELECT FIRST 1 C.LEI, C.DTLEI, (SELECT FIRST 1 IMPRIME_LEIDATA FROM PARAMORC) AS IMPRIME_LEIDATA
    FROM PPA_CADASTRO C
    WHERE C.MODULO = 'PPA' AND C.TIPO_LANC = 'NV' AND :exercicio BETWEEN C.ANOINI AND C.ANOFIM
    ORDER BY C.CODLEI)";

QString Recurso(const QString& layout) {
    return QString(":/src/op_fr/impressos/%1.layout").arg(layout);
}

} // namespace

QString LinhaDaEntidade(TDM& dm, int empresa) {
    const int entidade = empresa == 0 ? dm.Cliente().empresa : empresa;
    for (const db::Row& row :
         dm.Conexao().Query("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :empresa", {{"empresa", entidade}}))
        return QString("Entidade: %1 - %2").arg(row.Int("EMPRESA")).arg(row.Text("NOME"));
    return {};
}

QString RetornaLeiData(db::Connection& conexao, int exercicio, const QString& modulo) {
    const bool doPlano = modulo == "PPA";
    for (const db::Row& row : conexao.Query(doPlano ? kLeiDoPlano : kLeiDoOrcamento, {{"exercicio", exercicio}})) {
        const QString imprime = row.Text("IMPRIME_LEIDATA").trimmed().toUpper();
        if (imprime.isEmpty() || imprime == "S")
            return QString("Lei: %1, Data: %2").arg(row.Text("LEI").trimmed(), FormatDate(row.Date("DTLEI")));
    }
    return {};
}

QString LeiDoOrcamento(db::Connection& conexao) {
    for (const db::Row& row : conexao.Query(kLeiDoOrcamento))
        return QString("Lei: %1, Data: %2").arg(row.Text("LEI").trimmed(), FormatDate(row.Date("DTLEI")));
    return {};
}

void AvisaSemDados(TDM& dm) {
    dm.Mensagem("Nenhum registro encontrado.", MessageKind::Information);
}

QMap<std::pair<QString, QString>, QString> NomesDosOrgaos(db::Connection& conexao) {
    QMap<std::pair<QString, QString>, QString> nomes;
    for (const db::Row& row : conexao.Query("SELECT PODER, ORGAO, NOME FROM TABORGAO"))
        nomes[{row.Text("PODER"), row.Text("ORGAO")}] = row.Text("NOME");
    return nomes;
}

bool TemLegislativo(db::Connection& conexao) {
    return conexao.Exists("SELECT NOME FROM TABPODER WHERE PODER = '01' AND UPPER(NOME) LIKE '%LEGIS%'");
}

void GuardaCopia(TDM& dm, const Table& tabela, const QString& documento) {
    try {
        SAVE_XML_DB(dm.Conexao(), tabela, documento);
    } catch (const Error& erro) {
        dm.Mensagem("O seguinte erro ocorreu. Erro: " + TraduzErro(erro).texto, MessageKind::Warning);
    }
}

bool PublicaNaTransparencia(db::Connection& conexao) {
    return conexao.Exists("SELECT 1 FROM PARAMORC WHERE IMPTRANSPARECIA = 'S'");
}

Relatorio AbreRelatorio(TDM& dm, const Recorte& recorte, const QString& nomeLayout, const QString& layout) {
    Relatorio relatorio(dm, Recurso(layout));
    if (!nomeLayout.isEmpty())
        CarregarLayoutPadrao(dm, nomeLayout, relatorio);
    relatorio.SetAssinaturas(recorte.assinaturas);
    QStringList cabeca;
    for (const QString& linha : {recorte.entidade, recorte.subtitulo, recorte.orcamento}) {
        if (!linha.isEmpty())
            cabeca << linha;
    }
    relatorio.Set({{"Lei", RetornaLeiData(dm.Conexao(), dm.Exercicio())}, {"Entidade", cabeca.join('\n')}});
    return relatorio;
}

std::optional<Relatorio> AbreRelatorio(const Moldura& moldura, const QString& layout) {
    const std::optional<Assinaturas> assinaturas = VerificaAssinatura(moldura.dm, moldura.empresa);
    if (!assinaturas && moldura.semAssinatura == SemAssinatura::NaoImprime)
        return std::nullopt;
    Relatorio relatorio(moldura.dm, Recurso(layout));
    if (!moldura.nomeLayout.isEmpty())
        CarregarLayoutPadrao(moldura.dm, moldura.nomeLayout, relatorio);
    if (assinaturas)
        relatorio.SetAssinaturas(*assinaturas);
    const int ano = moldura.exercicio;
    relatorio.Set({{"Lei", RetornaLeiData(moldura.dm.Conexao(), ano)},
                   {"Ex", QString::number(ano)},
                   {"ExP1", QString::number(ano + 1)},
                   {"ExP2", QString::number(ano + 2)},
                   {"ExM1", QString::number(ano - 1)},
                   {"ExM2", QString::number(ano - 2)},
                   {"ExM3", QString::number(ano - 3)},
                   {"ExM4", QString::number(ano - 4)}});
    return relatorio;
}

} // namespace op_fr
