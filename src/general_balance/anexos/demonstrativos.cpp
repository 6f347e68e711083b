// The statement annexes as one mapping: a row per table of a statement, saying which annex and group it fills and
// how one of its rows reads as lines (title, code, amounts). Every statement is computed once per run by the
// `Execucao`; a module only maps its tables. What a member has of its own stands beside the rows: annex 12 takes the
// previous year of its quadro B from the typed rows, annex 17 stops with the cash flow's check of the payments, 14b
// prints from annex 13's document.
#include "general_balance/anexos/demonstrativos.h"

#include "core/util/text.h"
#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "platform/base/error.h"
#include "platform/db/connection.h"
#include "statements/balance_sheet/destinacao_recursos.h"
#include "statements/cash_flow/catalogo_fluxo.h"
#include "statements/financial_balance/balanco_por_fonte.h"

namespace general_balance {
namespace {

// A line as the annexes store it.
struct Linha {
    QString codigo;
    QString descricao;
    std::vector<Currency> valores;
    QString codigoDoTitulo; // The heading under which the statement prints it.
    QString nomeDoTitulo;
};

using Leitura = void (*)(const Row& linha, std::vector<Linha>& linhas);

// The deepest of the levels that has a name: the financial balance and the changes in net assets print a row without
// NOME3 as its heading alone, and a result line has only its first level.
Linha PeloNivelMaisFundo(const Row& linha, int niveis) {
    for (int nivel = niveis; nivel >= 1; --nivel) {
        const QString nome = linha.Text(QString("NOME%1").arg(nivel)).trimmed();
        if (!nome.isEmpty())
            return {.codigo = linha.Text(QString("N%1").arg(nivel)),
                    .descricao = nome,
                    .valores = {linha.Money("EXERCICIO"), linha.Money("ANTERIOR")},
                    .codigoDoTitulo = linha.Text("N1"),
                    .nomeDoTitulo = linha.Text("NOME1")};
    }
    return {.valores = {linha.Money("EXERCICIO"), linha.Money("ANTERIOR")}};
}

void TresNiveis(const Row& linha, std::vector<Linha>& linhas) {
    linhas.push_back(PeloNivelMaisFundo(linha, 3));
}

void QuatroNiveis(const Row& linha, std::vector<Linha>& linhas) {
    linhas.push_back(PeloNivelMaisFundo(linha, 4));
}

// (a) revenue, (b) deductions, (c) balance, and (d) to (f) the same of the year before. Where the state groups the
// sources by their code alone (MS), the source is the first level.
void PorFonte(const Row& linha, std::vector<Linha>& linhas) {
    const bool porCodigo = linha.Text("N2").trimmed().isEmpty();
    linhas.push_back({.codigo = linha.Text(porCodigo ? "N1" : "N2"),
                      .descricao = linha.Text(porCodigo ? "NOME1" : "NOME2"),
                      .valores = {linha.Money("VAREC"), linha.Money("DEDUCAO"), linha.Money("SALDO"),
                                  linha.Money("VAREC_ANT"), linha.Money("DEDUCAO_ANT"), linha.Money("SALDO_ANT")},
                      .codigoDoTitulo = linha.Text("N1"),
                      .nomeDoTitulo = linha.Text("NOME1")});
}

// Quadro B is one row of five parts; each is a line under its own name.
void Resumo(const Row& linha, std::vector<Linha>& linhas) {
    constexpr std::pair<const char*, const char*> kPartes[] = {{"ATIVO_FIN", "ATIVO FINANCEIRO"},
                                                               {"ATIVO_PER", "ATIVO PERMANENTE"},
                                                               {"PASSIVO_FIN", "PASSIVO FINANCEIRO"},
                                                               {"PASSIVO_PER", "PASSIVO PERMANENTE"},
                                                               {"SALDO_PAT", "SALDO PATRIMONIAL"}};
    for (const auto& [campo, nome] : kPartes)
        linhas.push_back(
            {.codigo = campo,
             .descricao = nome,
             .valores = {linha.Money(QString(campo) + "_ATUAL"), linha.Money(QString(campo) + "_ANTERIOR")},
             .codigoDoTitulo = "B",
             .nomeDoTitulo = "QUADRO DOS ATIVOS E PASSIVOS FINANCEIROS E PERMANENTES"});
}

// The application under its source.
void Destinacao(const Row& linha, std::vector<Linha>& linhas) {
    linhas.push_back({.codigo = linha.Text("VINTIPO"),
                      .descricao = linha.Text("DESCRICAO"),
                      .valores = {linha.Money("SALDO"), linha.Money("SALDO_ANTERIOR")},
                      .codigoDoTitulo = linha.Text("N1"),
                      .nomeDoTitulo = linha.Text("NOME1")});
}

// Keyed by the line's identity, as the note markers know it.
void Fluxo(const Row& linha, std::vector<Linha>& linhas) {
    linhas.push_back({.codigo = linha.Text("N1"),
                      .descricao = linha.Text("NOME"),
                      .valores = {linha.Money("EXERCICIO"), linha.Money("ANTERIOR")}});
}

enum class Quadro {
    Ingressos,
    Dispendios,
    PorFonte,
    Ativo,
    Passivo,
    Resumo,
    AtosAtivos,
    AtosPassivos,
    Destinacao,
    Aumentativas,
    Diminutivas,
    Qualitativas,
    FluxoPrincipal,
    Receitas,
    Transferencias,
    Funcoes,
    Juros,
};

struct TabelaDoAnexo {
    const char* anexo;
    int grupo;
    const char* titulo; // GRUPO_DESCRICAO
    Quadro quadro;
    Leitura leitura;
    int grupoDoQuadro = 0;      // Only the statement's rows of this GRUPO; 0 takes them all.
    std::size_t celulas = 2;    // The amounts that the XML carries.
    bool soAntesDe2019 = false; // The print shows it only before 2019; later groups then move up one.
};

constexpr TabelaDoAnexo kTabelas[] = {
    {"12", 1, "INGRESSOS - RECEITA ORCAMENTARIA", Quadro::Ingressos, TresNiveis, 1},
    {"12", 2, "INGRESSOS - TRANSFERENCIAS FINANCEIRAS RECEBIDAS", Quadro::Ingressos, TresNiveis, 2},
    {"12", 3, "INGRESSOS - RECEBIMENTOS EXTRAORCAMENTARIOS", Quadro::Ingressos, TresNiveis, 3},
    {"12", 4, "INGRESSOS - AJUSTE PARA GANHOS DE INVESTIMENTOS DO RPPS", Quadro::Ingressos, TresNiveis, 4},
    {"12", 5, "INGRESSOS - SALDO DO EXERCICIO ANTERIOR", Quadro::Ingressos, TresNiveis, 5},
    {"12", 6, "DISPENDIOS - DESPESA ORCAMENTARIA", Quadro::Dispendios, TresNiveis, 1},
    {"12", 7, "DISPENDIOS - TRANSFERENCIAS FINANCEIRAS CONCEDIDAS", Quadro::Dispendios, TresNiveis, 2},
    {"12", 8, "DISPENDIOS - PAGAMENTOS EXTRAORCAMENTARIOS", Quadro::Dispendios, TresNiveis, 3},
    {"12", 9, "DISPENDIOS - PERDAS DE INVESTIMENTOS DO RPPS", Quadro::Dispendios, TresNiveis, 4},
    {"12", 10, "DISPENDIOS - SALDO PARA O EXERCICIO SEGUINTE", Quadro::Dispendios, TresNiveis, 5},
    {"12", 11, "QUADRO B - RECEITA E DEDUCOES POR FONTE DE RECURSOS", Quadro::PorFonte, PorFonte, 0, 6},
    {"13", 1, "ATIVO", Quadro::Ativo, QuatroNiveis},
    {"13", 2, "PASSIVO E PATRIMONIO LIQUIDO", Quadro::Passivo, QuatroNiveis},
    {"13", 3, "QUADRO B - ATIVOS E PASSIVOS FINANCEIROS E PERMANENTES", Quadro::Resumo, Resumo},
    {"13", 4, "QUADRO C - ATOS POTENCIAIS", Quadro::AtosAtivos, TresNiveis},
    {"13", 4, "QUADRO C - ATOS POTENCIAIS", Quadro::AtosPassivos, TresNiveis},
    {"13", 5, "QUADRO D - SUPERAVIT/DEFICIT FINANCEIRO", Quadro::Destinacao, Destinacao},
    {"14", 1, "VARIACOES PATRIMONIAIS AUMENTATIVAS", Quadro::Aumentativas, TresNiveis},
    {"14", 1, "VARIACOES PATRIMONIAIS DIMINUTIVAS", Quadro::Diminutivas, TresNiveis},
    {"14", 1, "VARIACOES PATRIMONIAIS QUALITATIVAS", Quadro::Qualitativas, TresNiveis},
    {"17", 1, "QUADRO PRINCIPAL", Quadro::FluxoPrincipal, Fluxo},
    {"17", 2, "QUADRO DE RECEITAS DERIVADAS E ORIGINARIAS", Quadro::Receitas, Fluxo, 0, 2, true},
    {"17", 3, "QUADRO DE TRANSFERENCIAS RECEBIDAS E CONCEDIDAS", Quadro::Transferencias, Fluxo},
    {"17", 4, "QUADRO DE DESEMBOLSOS DE PESSOAL E DEMAIS DESPESAS POR FUNCAO", Quadro::Funcoes, Fluxo},
    {"17", 5, "QUADRO DE JUROS E ENCARGOS DA DIVIDA", Quadro::Juros, Fluxo},
};

// The title and the amounts of the line's group.
std::size_t CelulasDoAnexo12(const Row& linha) {
    const int grupo = linha.Int("GRUPO_NUMERO");
    for (const TabelaDoAnexo& tabela : kTabelas)
        if (tabela.anexo == QLatin1String("12") && tabela.grupo == grupo)
            return 1 + tabela.celulas;
    return 3;
}

constexpr CampoDoAnexo kValores[] = {{"LINHA_VALOR1", FieldType::Money}, {"LINHA_VALOR2", FieldType::Money},
                                     {"LINHA_VALOR3", FieldType::Money}, {"LINHA_VALOR4", FieldType::Money},
                                     {"LINHA_VALOR5", FieldType::Money}, {"LINHA_VALOR6", FieldType::Money}};
constexpr const char* kOrdem[] = {"LINHA_NUMERO"};
// The positions that the conference reads: 12 the number, title and the six amounts (a) to (f) from 6 on; 13 the
// code at 6 and, after the amounts, its heading; 14 and 17 the code or key at 7.
constexpr CampoDoAnexo kCampos12[] = {{"LINHA_NUMERO", FieldType::Integer},
                                      {"LINHA_DESCRICAO", FieldType::Text, 200},
                                      kValores[0],
                                      kValores[1],
                                      kValores[2],
                                      kValores[3],
                                      kValores[4],
                                      kValores[5]};
constexpr CampoDoAnexo kCampos13[] = {{"LINHA_CODIGO", FieldType::Text, 30},
                                      {"LINHA_NUMERO", FieldType::Integer},
                                      {"LINHA_DESCRICAO", FieldType::Text, 200},
                                      kValores[0],
                                      kValores[1],
                                      {"LINHA_TITULO_CODIGO", FieldType::Text, 30},
                                      {"LINHA_TITULO_NOME", FieldType::Text, 200}};
constexpr CampoDoAnexo kCampos14[] = {{"LINHA_NUMERO", FieldType::Integer},
                                      {"LINHA_CODIGO", FieldType::Text, 30},
                                      {"LINHA_DESCRICAO", FieldType::Text, 200},
                                      kValores[0],
                                      kValores[1]};

// The title, the current year's amount and the previous year's.
constexpr std::span<const CelulaDoAnexo> kTituloEDoisValores(kDescricaoEValores, 3);

constexpr DescritorDoAnexo kAnexo12{.numero = "12",
                                    .numeroXml = 12,
                                    .campos = kCampos12,
                                    .ordem = kOrdem,
                                    .celulas = kDescricaoEValores,
                                    .celulasDaLinha = CelulasDoAnexo12};
constexpr DescritorDoAnexo kAnexo13{
    .numero = "13", .numeroXml = 13, .campos = kCampos13, .ordem = kOrdem, .celulas = kTituloEDoisValores};
constexpr DescritorDoAnexo kAnexo14{.numero = "14",
                                    .numeroXml = 14,
                                    .campos = kCampos14,
                                    .ordem = kOrdem,
                                    .grupos = RegraDeGrupo::GrupoUnico,
                                    .celulas = kTituloEDoisValores};
constexpr DescritorDoAnexo kAnexo17{
    .numero = "17", .numeroXml = 17, .campos = kCampos14, .ordem = kOrdem, .celulas = kTituloEDoisValores};

// The lines that the cash flow's main statement prints: those of the main quadro and, from 2019, the revenues.
Table QuadroPrincipalDoFluxo(const statements::FluxoDeCaixa& fluxo, int exercicio) {
    const bool comReceitas = statements::A_partir_2019(exercicio);
    Table linhas = fluxo.quadro.Where(
        [&](const Row& linha) { return linha.Text("Principal") == u"S" || (comReceitas && linha.Int("ORDEM") <= 36); });
    linhas.Sort({"ORDEM"});
    return linhas;
}

Table PorOrdem(Table linhas) {
    linhas.Sort({"ORDEM"});
    return linhas;
}

// The statement's table, computed once per run.
Table TabelaDoDemonstrativo(Execucao& execucao, Quadro quadro) {
    using enum Quadro;
    using statements::FormaDasTransferencias;
    const auto fluxo = [&]() -> const statements::FluxoDeCaixa& {
        const std::optional<statements::FluxoDeCaixa>& calculado = execucao.FluxoDeCaixa();
        if (!calculado)
            throw Error("O demonstrativo dos fluxos de caixa não foi calculado.");
        return *calculado;
    };
    switch (quadro) {
    case Ingressos: return execucao.BalancoFinanceiro(FormaDasTransferencias::DoDemonstrativo).ingressos;
    case Dispendios: return execucao.BalancoFinanceiro(FormaDasTransferencias::DoDemonstrativo).dispendios;
    case Quadro::PorFonte: return execucao.BalancoPorFonte();
    case Ativo: return execucao.BalancoPatrimonial().ativo;
    case Passivo: return execucao.BalancoPatrimonial().passivo;
    case Quadro::Resumo: return execucao.BalancoPatrimonial().resumo;
    case AtosAtivos: return execucao.BalancoPatrimonial().atosAtivos;
    case AtosPassivos: return execucao.BalancoPatrimonial().atosPassivos;
    case Quadro::Destinacao: return execucao.BalancoPatrimonial().destinacao.value_or(Table());
    case Aumentativas: return execucao.VariacoesPatrimoniais().aumentativas;
    case Diminutivas: return execucao.VariacoesPatrimoniais().diminutivas;
    case Qualitativas: return execucao.VariacoesPatrimoniais().qualitativas;
    case FluxoPrincipal: return QuadroPrincipalDoFluxo(fluxo(), execucao.chaves.exercicio);
    case Receitas: return PorOrdem(fluxo().complementares[0]);
    case Transferencias: return PorOrdem(fluxo().complementares[1]);
    case Funcoes: return PorOrdem(fluxo().complementares[2]);
    case Juros: return PorOrdem(fluxo().complementares[3]);
    }
    return {};
}

// "0100" and "100" are one source, as quadro B codes them.
QString SemZerosAEsquerda(const QString& codigo) {
    const QString digitos = SoNumeros(codigo);
    return digitos.isEmpty() ? codigo.trimmed() : QString::number(digitos.toLongLong());
}

// The previous year of quadro B, by source, as the user typed it in BGMS_XML12_ANEXO: the entity's rows, or all of
// them in a consolidated balance.
struct FonteDigitada {
    QString nome;
    Currency receita;
    Currency deducao;
};

std::map<QString, FonteDigitada> AnteriorDigitado(Execucao& execucao) {
    db::Sql sql(R"(
        SELECT B.FONCODIGO, MAX(F.FONCODIGODESC) AS NOME, SUM(B.VALOR_RECEITA) AS RECEITA,
               SUM(B.VALOR_DEDUCAO) AS DEDUCAO
        FROM BGMS_XML12_ANEXO B
        LEFT JOIN FONCODIGO F ON F.FONCODIGO = B.FONCODIGO
        WHERE B.EXERCICIO = :exercicio)",
                {{"exercicio", execucao.chaves.exercicio - 1}});
    if (execucao.chaves.Isolado())
        sql += db::Sql(" AND B.EMPRESA = :empresa", {{"empresa", execucao.chaves.Entidade()}});
    sql += db::Sql(" GROUP BY B.FONCODIGO ORDER BY B.FONCODIGO");
    std::map<QString, FonteDigitada> fontes;
    for (const db::Row& linha : execucao.dm.Conexao().Query(sql)) {
        FonteDigitada& fonte = fontes[SemZerosAEsquerda(linha.Text("FONCODIGO"))];
        fonte.nome = linha.Text("NOME").toUpper();
        fonte.receita += linha.IsNull("RECEITA") ? Currency() : linha.Money("RECEITA");
        fonte.deducao += linha.IsNull("DEDUCAO") ? Currency() : linha.Money("DEDUCAO");
    }
    return fontes;
}

// Typed rows, when there are any, take the place of the store's figures of the year before; a typed source that the
// year did not move gets a line of its own, so that nothing typed is lost.
void AplicaAnteriorDigitado(Execucao& execucao, std::vector<Linha>& linhas) {
    std::map<QString, FonteDigitada> digitadas = AnteriorDigitado(execucao);
    if (digitadas.empty())
        return;
    for (Linha& linha : linhas) {
        const auto digitada = digitadas.find(SemZerosAEsquerda(linha.codigo));
        const FonteDigitada fonte = digitada == digitadas.end() ? FonteDigitada{} : digitada->second;
        linha.valores[3] = fonte.receita;
        linha.valores[4] = fonte.deducao;
        linha.valores[5] = fonte.receita - fonte.deducao;
        if (digitada != digitadas.end())
            digitadas.erase(digitada);
    }
    for (const auto& [codigo, fonte] : digitadas)
        linhas.push_back({.codigo = codigo,
                          .descricao = fonte.nome.isEmpty() ? QString("FONTE %1").arg(codigo) : fonte.nome,
                          .valores = {Currency(), Currency(), Currency(), fonte.receita, fonte.deducao,
                                      fonte.receita - fonte.deducao}});
}

Table MontaDocumento(Execucao& execucao, const DescritorDoAnexo& anexo, int numeroDaLei) {
    Table documento = DocumentoVazio(anexo);
    const bool antesDe2019 = !statements::A_partir_2019(execucao.chaves.exercicio);
    int numero = 0;
    int omitidos = 0;
    for (const TabelaDoAnexo& tabela : kTabelas) {
        if (tabela.anexo != QLatin1String(anexo.numero))
            continue;
        if (tabela.soAntesDe2019 && !antesDe2019) {
            ++omitidos;
            continue;
        }
        execucao.progress.ThrowIfCancelled();
        std::vector<Linha> linhas;
        for (const Row& linha : TabelaDoDemonstrativo(execucao, tabela.quadro))
            if (tabela.grupoDoQuadro == 0 || linha.Int("GRUPO") == tabela.grupoDoQuadro)
                tabela.leitura(linha, linhas);
        if (tabela.quadro == Quadro::PorFonte)
            AplicaAnteriorDigitado(execucao, linhas);
        for (const Linha& linha : linhas) {
            NamedValues valores{{"ENTIDADE", execucao.chaves.Entidade()},
                                {"ANEXO_NUMERO", numeroDaLei},
                                {"ANEXO_DESCRICAO", QString("Anexo %1 - BG").arg(numeroDaLei)},
                                {"ANEXO_TIPO", 3},
                                {"GRUPO_NUMERO", tabela.grupo - omitidos},
                                {"GRUPO_DESCRICAO", QString::fromUtf8(tabela.titulo)},
                                {"LINHA_NUMERO", ++numero},
                                {"LINHA_DESCRICAO", RemoveAcentos(linha.descricao.trimmed())}};
            for (std::size_t valor = 0; valor < linha.valores.size(); ++valor)
                valores.push_back({QString("LINHA_VALOR%1").arg(valor + 1), linha.valores[valor]});
            for (const auto& [campo, texto] : {std::pair{"LINHA_CODIGO", linha.codigo},
                                               {"LINHA_TITULO_CODIGO", linha.codigoDoTitulo},
                                               {"LINHA_TITULO_NOME", RemoveAcentos(linha.nomeDoTitulo)}})
                if (documento.Fields().Find(campo))
                    valores.push_back({campo, texto});
            documento.Append(valores);
        }
    }
    return documento;
}

bool Calcula(Execucao& execucao, const DescritorDoAnexo& anexo, int numeroDaLei, const QString& arquivo) {
    return CalculaDocumento(execucao, anexo, arquivo, [&] { return MontaDocumento(execucao, anexo, numeroDaLei); });
}

bool Cria_Xml12(Execucao& execucao, const QString& arquivo) {
    return Calcula(execucao, kAnexo12, 13, arquivo);
}

bool Cria_Xml13(Execucao& execucao, const QString& arquivo) {
    return Calcula(execucao, kAnexo13, 14, arquivo);
}

bool Cria_Xml14(Execucao& execucao, const QString& arquivo) {
    return Calcula(execucao, kAnexo14, 15, arquivo);
}

// When the check of the payments stops the cash flow there is no statement: the annex fails, its document kept, and
// the statement's question was the only message.
bool Cria_Xml17(Execucao& execucao, const QString& arquivo) {
    try {
        if (!execucao.FluxoDeCaixa())
            return false;
    } catch (const Error& erro) {
        return execucao.Falha(kAnexo17.ProcedimentoDeCalculo(), erro);
    }
    return Calcula(execucao, kAnexo17, 18, arquivo);
}

// 14b is listed and regenerated, but never written: quadro D travels as group 5 of annex 13.
bool Cria_Xml14b(Execucao& /*execucao*/, const QString& /*arquivo*/) {
    return true;
}

std::optional<lrf::Anexo> BG_XML_12(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo12, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

std::optional<lrf::Anexo> BG_XML_13(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo13, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

std::optional<lrf::Anexo> BG_XML_14(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo14, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

std::optional<lrf::Anexo> BG_XML_17(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo17, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

bool VerificaAnterior(Execucao& execucao, const QString& arquivo, const QString& balanco) {
    if (execucao.VerificaDadosdoExercicioAnterior(balanco))
        return true;
    execucao.GravaMemoValidacoes(arquivo, QString("Os dados do exercício anterior (%1) da entidade não foram "
                                                  "apurados: a coluna do exercício anterior sai zerada.")
                                              .arg(balanco));
    return false;
}

template <typename Imprime>
void Imprimindo(Execucao& execucao, const char* anexo, Imprime imprime) {
    try {
        imprime();
    } catch (const Error& erro) {
        execucao.Falha(QString("imprimir XML%1").arg(anexo), erro);
    }
}

} // namespace

bool BG_XML_12_Validar(Execucao& execucao, const QString& arquivo) {
    return VerificaAnterior(execucao, arquivo, statements::kAnexo13);
}

bool BG_XML_14_Validar(Execucao& execucao, const QString& arquivo) {
    return VerificaAnterior(execucao, arquivo, statements::kAnexo15);
}

bool BG_XML_17_Validar(Execucao& execucao, const QString& arquivo) {
    return VerificaAnterior(execucao, arquivo, "ANEXO 18");
}

void ImprimirXML12(Execucao& execucao) {
    Imprimindo(execucao, "12", [&] {
        // The lines of the file, so that each figure stands on the same line on paper.
        const statements::TdmPCASPBalFin balanco(execucao.AmbienteDosDemonstrativos(),
                                                 execucao.ParametrosDosDemonstrativos());
        balanco.Imprimir(execucao.BalancoFinanceiro(statements::FormaDasTransferencias::DoDemonstrativo));
        const statements::TdmPCASPBalFinanceiro13B porFonte(execucao.AmbienteDosDemonstrativos(),
                                                            execucao.ParametrosDosDemonstrativos());
        porFonte.Imprimir(execucao.BalancoPorFonte());
    });
}

void ImprimirXML13(Execucao& execucao) {
    Imprimindo(execucao, "13", [&] {
        statements::TdmPCASPBalPatr(execucao.AmbienteDosDemonstrativos(), execucao.ParametrosDosDemonstrativos())
            .Imprimir(execucao.BalancoPatrimonial());
    });
}

void ImprimirXML14(Execucao& execucao) {
    Imprimindo(execucao, "14", [&] {
        statements::TdmPCASPVarPatr(execucao.AmbienteDosDemonstrativos(), execucao.ParametrosDosDemonstrativos())
            .Imprimir(execucao.VariacoesPatrimoniais());
    });
}

void ImprimirXML17(Execucao& execucao) {
    Imprimindo(execucao, "17", [&] {
        if (const std::optional<statements::FluxoDeCaixa>& fluxo = execucao.FluxoDeCaixa())
            statements::TdmPCASPFluxoCaixa(execucao.AmbienteDosDemonstrativos(), execucao.ParametrosDosDemonstrativos())
                .Imprimir(*fluxo);
    });
}

void ImprimirXML14b(Execucao& execucao) {
    Imprimindo(execucao, "14b", [&] {
        const QString nome = NomeSimples(*AnexoPorNumero(Anexos(), u"13"), execucao.chaves.entidadePadrao);
        const std::optional<Table> documento = execucao.AbreAnexo(nome);
        if (!documento) {
            execucao.dm.Mensagem("Gere primeiro o XML 13 - Anexo 14 - Balanço Patrimonial, de onde este quadro é "
                                 "impresso.",
                                 MessageKind::Information);
            return;
        }
        Table quadro({{"N1", FieldType::Text, 30},
                      {"NOME1", FieldType::Text, 200},
                      {"VINTIPO", FieldType::Text, 30},
                      {"DESCRICAO", FieldType::Text, 200},
                      {"SIGLA", FieldType::Text, 30},
                      {"SALDO", FieldType::Money},
                      {"SALDO_ANTERIOR", FieldType::Money}});
        for (const Row& linha : LinhasDaEntidade(kAnexo13, *documento, execucao.chaves.Entidade()))
            if (linha.Int("GRUPO_NUMERO") == 5)
                quadro.Append({{"N1", linha.Text("LINHA_TITULO_CODIGO")},
                               {"NOME1", linha.Text("LINHA_TITULO_NOME")},
                               {"VINTIPO", linha.Text("LINHA_CODIGO")},
                               {"DESCRICAO", linha.Text("LINHA_DESCRICAO")},
                               {"SALDO", linha.Money("LINHA_VALOR1")},
                               {"SALDO_ANTERIOR", linha.Money("LINHA_VALOR2")}});
        statements::TdmPCASPBalPatrAnexo(execucao.AmbienteDosDemonstrativos(), execucao.ParametrosDosDemonstrativos())
            .Imprimir(quadro);
    });
}

const Ganchos kGanchosAnexo12{.calcula = Cria_Xml12, .escreve = BG_XML_12, .le = {.razaoDoExercicio = true}};
const Ganchos kGanchosAnexo13{.calcula = Cria_Xml13, .escreve = BG_XML_13, .le = {.razaoDoExercicio = true}};
const Ganchos kGanchosAnexo14{.calcula = Cria_Xml14, .escreve = BG_XML_14, .le = {.razaoDoExercicio = true}};
const Ganchos kGanchosAnexo14b{.calcula = Cria_Xml14b};
const Ganchos kGanchosAnexo17{.calcula = Cria_Xml17, .escreve = BG_XML_17};

} // namespace general_balance
