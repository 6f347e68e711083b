#include "statements/sources/agrupamento_fonte.h"

#include "core/util/text.h"

namespace statements {
namespace {

const Nivel kOrdinario{"00", "ORDINÁRIO"};
const Nivel kVinculado{"01", "VINCULADO"};

const std::map<QString, QString> kGruposVinculados{
    {"ED", "RECURSOS VINCULADOS À EDUCAÇÃO"},
    {"SD", "RECURSOS VINCULADOS À SAÚDE"},
    {"PR", "RECURSOS VINCULADOS À PREVIDÊNCIA SOCIAL - RPPS"},
    {"PG", "RECURSOS VINCULADOS À PREVIDÊNCIA SOCIAL - RGPS"},
    {"AS", "RECURSOS VINCULADOS À ASSISTÊNCIA SOCIAL"},
    {"OU", "RECURSOS VINCULADOS À OUTRAS DESTINAÇÕES"},
};

const std::vector<std::pair<Nivel, QString>> kDestinacoesRN{
    {{"001", "EDUCAÇÃO"}, "001 015 018 019 022 013 025 058 059 060 061"},
    {{"002", "SAÚDE"}, "002 014 042 023 041 012 064 065 066 067 068 069 070 026"},
    {{"021", "SEGURIDADE SOCIAL"}, "021 027 029 043 046 047 048 049 055 056 062 063"},
    {{"050", "RPPS"}, "050 051 052 053 054 057"},
};

NiveisDaFonte PorCodigo(const Fonte& fonte) {
    return {fonte.codigo, {}};
}

NiveisDaFonte PorGrupo(const Fonte& fonte) {
    return {fonte.grupo, {}};
}

NiveisDaFonte PorGrupoEVinculo(const Fonte& fonte) {
    return {fonte.grupo, fonte.vinculo};
}

NiveisDaFonte PorCodigoEDetalhe(const Fonte& fonte) {
    const bool completa = !fonte.grupo.codigo.isEmpty() && !fonte.codigo.codigo.isEmpty();
    return {{completa ? fonte.grupo.codigo + fonte.codigo.codigo : QString(), fonte.codigo.nome}, fonte.detalhe};
}

NiveisDaFonte VinculadasPorCodigo(const Fonte& fonte) {
    return fonte.vinculada ? NiveisDaFonte(kVinculado, fonte.codigo) : NiveisDaFonte(kOrdinario, {});
}

NiveisDaFonte VinculadasPorArea(const Fonte& fonte) {
    if (!fonte.vinculada)
        return {kOrdinario, {}};
    const auto area = kGruposVinculados.find(fonte.grupoVinculado);
    return {kVinculado,
            {SeVazio(fonte.grupoVinculado, fonte.codigo.codigo),
             area == kGruposVinculados.end() ? fonte.codigo.nome : area->second}};
}

NiveisDaFonte PorDestinacaoRN(const Fonte& fonte) {
    const Nivel destinacao = DestinacaoRN(fonte);
    return {destinacao.codigo.isEmpty() ? Nivel{"000", kOrdinario.nome} : Nivel{"500", kVinculado.nome}, destinacao};
}

void MarcaFontes(db::Connection& conexao, const std::vector<Value>& ordinarias) {
    const db::Condition semMarca("VINCULADO IS NULL OR VINCULADO = ''");
    if (!conexao.Exists("SELECT 1 FROM FONCODIGO WHERE :semMarca", {{"semMarca", semMarca}}))
        return;
    const db::Sql codigo(ordinarias.front().IsNumber() ? "CAST(FONCODIGO AS INTEGER)" : "FONCODIGO");
    conexao.Execute("UPDATE FONCODIGO SET VINCULADO = IIF(:ordinaria, 'N', 'S') WHERE :semMarca",
                    {{"ordinaria", db::In(codigo, ordinarias)}, {"semMarca", semMarca}});
}

bool ConfereMarcas(TDM& dm, const Fontes& fontes, const QString& agrupamento) {
    if (fontes.TodasMarcadas())
        return true;
    dm.Mensagem(QString("AGRUPAMENTO DO RELATÓRIO\n"
                        "Nem todas as fontes de recursos estão informadas se são vinculadas ou não! \n"
                        "Portanto o agrupamento do relatório será por %1.\n"
                        "Caso todas as fonte de recurso sejam especificadas se vinculadas ou não. \n"
                        "O Agrupamento do relatório será por [recurso Ordinário ou vinculado] e nos vinculados será "
                        "detalhado a fonte de recurso! \n"
                        "Caso queira preencher essa informação para mudar o agrupamento do relatório entre no módulo "
                        "contas, menu Cadastros Auxiliares, Fonte de Recurso, altere e informe na ultima coluna das "
                        "fontes por código a coluna [VINCULADO] se [SIM/NÃO]")
                    .arg(agrupamento),
                MessageKind::Information);
    return false;
}

// The year is that of the books, which the previous-year store runs on a closed one.
RegraDeAgrupamento RegraDoEstado(TDM& dm, int exercicio, bool todasFontes) {
    if (dm.EstadoEhMS())
        return PorCodigo;
    if (dm.EstadoEh("AM"))
        return PorGrupo;
    if (dm.EstadoEh("RS") && dm.Conexao().Scalar("SELECT SIAPC FROM TCERS_PARAM").Text() == u"F")
        return VinculadasPorCodigo;
    if (dm.EstadoEh("RN") && exercicio >= 2017)
        return PorDestinacaoRN;
    return todasFontes ? VinculadasPorArea : PorGrupoEVinculo;
}

} // namespace

NiveisDaFonte AgrupamentoFonte::NiveisDe(const CodigosDaFonte& codigos) const {
    const auto [grupo, subgrupo] = regra(fontes.Busca(codigos));
    return {{grupo.codigo, grupo.nome.toUpper()}, {subgrupo.codigo, subgrupo.nome.toUpper()}};
}

AgrupamentoFonte MontaAgrupamentoFonte(const Ambiente& ambiente) {
    TDM& dm = ambiente.dm;
    if (dm.EstadoEh("BA"))
        MarcaFontes(dm.Conexao(), {0, 20, 50});
    else if (dm.EstadoEhMS())
        MarcaFontes(dm.Conexao(), {"00", "01", "02"});

    const Fontes fontes(ambiente.livros);
    if (dm.EstadoEh("RO"))
        return {fontes, AgrupamentoDeRondonia(dm, fontes), fontes.TodasMarcadas()};

    const bool separaVinculadas = QStringList{"PI", "PE", "PB", "MT", "RS", "BA", "AL"}.contains(dm.Cliente().estado);
    const bool todasFontes = separaVinculadas && ConfereMarcas(dm, fontes, "Grupo de Fonte");
    return {fontes, RegraDoEstado(dm, ambiente.exercicio, todasFontes), todasFontes};
}

void AnunciaAgrupamentoFonte(TDM& dm) {
    if (dm.EstadoEhMS()) {
        dm.Mensagem("AGRUPAMENTO DO RELATÓRIO\n"
                    "De acordo com a exigência do Balanço Geral, o agrupamento será por Fonte (FONCODIGO)",
                    MessageKind::Information);
    }
}

RegraDeAgrupamento AgrupamentoDeRondonia(TDM& dm, const Fontes& fontes) {
    return ConfereMarcas(dm, fontes, "Grupo de Fonte e FONRO") ? VinculadasPorCodigo : PorCodigoEDetalhe;
}

Nivel DestinacaoRN(const Fonte& fonte) {
    if (EmBranco(fonte.codigoTce) || fonte.codigoTce == u"000")
        return {};
    for (const auto& [destinacao, codigos] : kDestinacoesRN) {
        if (codigos.split(u' ').contains(fonte.codigoTce))
            return destinacao;
    }
    return {"003", "OUTRAS DESTINAÇÕES DE RECURSOS"};
}

} // namespace statements
