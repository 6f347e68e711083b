#include "fiscal_reports/rreo3/anexo3.h"

#include "core/dm.h"
#include "fiscal_reports/model/ciclo.h"
#include "fiscal_reports/model/gravacao.h"
#include "fiscal_reports/parameters/vinculos_de_pessoal.h"
#include "fiscal_reports/readers/livros.h"
#include "fiscal_reports/rreo3/catalogo.h"
#include "fiscal_reports/rreo3/receitas_mensais.h"
#include "platform/db/connection.h"

namespace fiscal_reports::rreo3 {
namespace {

// The rows typed for the previous year, December's first where a code has several.
constexpr auto kDigitadasDoAnoAnterior = R"(
    SELECT * FROM ANEXO_RREO_03
    WHERE ANO = :ano AND LAYOUT_STN = :layout AND TIPO_RELATORIO <> 'TRANSF' AND TIPO_RELATORIO <> 'TRANSF_BANCADA'
    ORDER BY CODIGO, IIF(MES = '12', 0, 1), MES)";

// The rows that a computation replaces: those of its month, year and layout but the typed transfers.
constexpr auto kSubstituidas = "MES = :mes AND ANO = :ano AND LAYOUT_STN = :layout AND TIPO_RELATORIO <> 'TRANSF' "
                               "AND TIPO_RELATORIO <> 'TRANSF_BANCADA'";

// What one computation is of: the exercise's books and, for the months before it, the previous year's or none.
struct Exercicio {
    db::Connection& conexao;
    db::Connection* conexaoAnterior;
    int ano;
    QString uf;
    QString layout;
    int mes;
    int divisor;
    Progress& progress;
};

// The books of one computation: the exercise's, and for the months before the exercise either the previous year's
// or the first row typed for that year of each code.
struct Leituras {
    const ReceitasMensais* atual = nullptr;
    const ReceitasMensais* anterior = nullptr;
    std::map<int, std::array<Currency, 12>> digitadas;
    ParametrosDoEstado estado;
    // Rio Grande do Sul's loss to the FUNDEB, read once for each year when its layout asks.
    std::optional<std::array<Currency, 12>> perdaAtual;
    std::optional<std::array<Currency, 12>> perdaAnterior;
};

std::unique_ptr<LinhasDoAnexo> Calcula(const Exercicio& exercicio, Leituras& leituras) {
    const int mes = exercicio.mes;
    const int ano = exercicio.ano;
    const QString& uf = exercicio.uf;
    const bool nacional = exercicio.layout == u"S";
    const Catalogo3 catalogo = nacional ? LinhasDoAnexo3(ano, uf, leituras.estado.contribuicoesInteiras)
                                        : LinhasDoEstado3(ano, uf, leituras.estado);
    const int deducaoDoFundeb = LinhaDaDeducaoDoFundeb(ano, exercicio.layout, uf);
    auto linhas =
        std::make_unique<LinhasDoAnexo>(DefinicaoDoAnexo3(), QString::number(mes), exercicio.layout, exercicio.divisor);
    linhas->Inclui(catalogo);
    for (Row& linha : linhas->Tabela()) {
        linha.Set("ANO", QString::number(ano));
        if (linha.Int("CODIGO") != 0)
            continue;
        linha.Set("FILTRO", "MES");
        for (int coluna = 1; coluna <= 12; ++coluna)
            linha.Set(kMeses[coluna - 1], Currency::FromInteger(LegendaDoMes(coluna, mes, ano)));
    }

    const auto mede = [&](int, const Linha<Medida>& linha, Row& calculada) {
        const int sinal = linha.codigo == deducaoDoFundeb ? -1 : 1;
        const auto escreve = [&](int coluna, Currency valor) { linhas->Escreve(calculada, kMeses[coluna - 1], valor); };
        const auto medeNoAno = [&](const ReceitasMensais& receitas, db::Connection& livros,
                                   std::optional<std::array<Currency, 12>>& perda, const Condicao& condicao,
                                   int ateOMes) {
            if (linha.medida.programasPelaDespesa)
                return ProgramasPelaDespesa(livros, condicao, ateOMes);
            if (!linha.medida.perdaDoFundeb)
                return Mede(receitas, condicao, ateOMes);
            if (!perda)
                perda = PerdaDoFundeb(livros);
            return ValoresMensais{.meses = *perda};
        };
        const ValoresMensais doExercicio =
            medeNoAno(*leituras.atual, exercicio.conexao, leituras.perdaAtual, linha.medida.atual, mes);
        if (linha.medida.comPrevisao)
            linhas->Escreve(calculada, "DOT_ATUAL", doExercicio.previsao * sinal);
        // The months 1 to `mes` of the exercise fill the last columns, the earlier ones the first.
        for (int q = 1; q <= mes; ++q)
            escreve(q + 12 - mes, doExercicio.meses[static_cast<size_t>(q - 1)] * sinal);
        if (leituras.anterior) {
            const ValoresMensais doAnterior =
                medeNoAno(*leituras.anterior, *exercicio.conexaoAnterior, leituras.perdaAnterior,
                          linha.medida.anterior.value_or(linha.medida.atual), 12);
            for (int q = mes + 1; q <= 12; ++q)
                escreve(q - mes, doAnterior.meses[static_cast<size_t>(q - 1)] * sinal);
        } else if (const auto digitada = leituras.digitadas.find(linha.codigo); digitada != leituras.digitadas.end()) {
            // Typed figures are taken as they stand, with their own sign.
            for (int q = mes + 1; q <= 12; ++q)
                escreve(q - mes, digitada->second[static_cast<size_t>(q - 1)]);
        }
        Currency total;
        for (const char* coluna : kMeses)
            total += calculada.Money(coluna);
        calculada.Set("TOTAL", total);
    };
    const std::vector<Grupo<int>> grupos{{.grupos = {"RECEITA"}, .consulta = 0, .soma = 1}};
    const OperacaoDeSoma operacoes[] = {OperacaoDoAnexo3()};
    fiscal_reports::Calcula(*linhas, catalogo, grupos, nacional ? SomasDoAnexo3(ano) : SomasDoEstado3(ano, uf),
                            operacoes, exercicio.progress, mede);
    return linhas;
}

// Replaces, in one transaction, the computed rows of the month, year and layout; the typed transfer rows stay.
void Grava(const Exercicio& exercicio, const LinhasDoAnexo& linhas) {
    if (linhas.Tabela().IsEmpty())
        return;
    const LinhasDoAnexo* conjuntos[] = {&linhas};
    SubstituiLinhas(exercicio.conexao, DefinicaoDoAnexo3(),
                    db::Sql(kSubstituidas, {{"mes", QString::number(exercicio.mes)},
                                            {"ano", QString::number(exercicio.ano)},
                                            {"layout", exercicio.layout}}),
                    conjuntos);
}

// Rondônia's switch for the contributions 1218.03 and 1218.04 in the months before December, in any layout: from
// 2020 on the previous year's parameters hold it, and without that year's books it stays off.
bool ContribuicoesInteiras(db::Connection& conexao, db::Connection* anterior, int ano, const QString& uf, int mes) {
    db::Connection* parametros = ano >= 2020 ? anterior : &conexao;
    if (uf != u"RO" || mes == 12 || !parametros)
        return false;
    return parametros->Scalar("SELECT CONTR FROM PARAMSTN", {}).Text() == u"S";
}

} // namespace

TDM_RREO_ANEXO3::TDM_RREO_ANEXO3(TDM& dm, db::Connection& conexao, db::Connection* conexaoAnterior,
                                 OpcoesDoAnexo3 opcoes, Progress& progress)
    : dm_(dm),
      conexao_(conexao),
      conexaoAnterior_(conexaoAnterior),
      opcoes_(std::move(opcoes)),
      progress_(progress),
      parametros_(conexao) {
    const Cliente cliente = LeCliente(conexao_);
    ano_ = cliente.ano;
    uf_ = cliente.uf.trimmed().toUpper();
    nomeCliente_ = cliente.nome;
}

TDM_RREO_ANEXO3::~TDM_RREO_ANEXO3() = default;

bool TDM_RREO_ANEXO3::CALCULA_ANEXO3(bool comImpressao, bool naoSalva) {
    if (!MesEDivisorValidos(dm_, opcoes_.mes, opcoes_.divisor))
        return false;
    try {
        Estante propria;
        Estante& estante = estante_ ? *estante_ : propria;
        Leituras leituras;
        const bool temAnoAnterior = opcoes_.mes != 12 && conexaoAnterior_ && Responde(*conexaoAnterior_);
        const std::optional<ParametrosDoEstado> estado = LeEstado(temAnoAnterior);
        if (!estado)
            return false;
        leituras.estado = *estado;
        leituras.estado.contribuicoesInteiras =
            ContribuicoesInteiras(conexao_, temAnoAnterior ? conexaoAnterior_ : nullptr, ano_, uf_, opcoes_.mes);
        // In December the twelve months all lie in the exercise.
        if (opcoes_.mes != 12) {
            if (temAnoAnterior) {
                leituras.anterior = &estante.ReceitasMensaisDe(*conexaoAnterior_, true);
            } else {
                for (const db::Row& row : conexao_.Query(kDigitadasDoAnoAnterior,
                                                         {{"ano", QString::number(ano_ - 1)}, {"layout", Layout()}})) {
                    auto [digitada, nova] = leituras.digitadas.try_emplace(row.Int("CODIGO"));
                    for (size_t coluna = 0; nova && coluna < 12; ++coluna)
                        digitada->second[coluna] = row.Money(kMeses[coluna]);
                }
                if (leituras.digitadas.empty()) {
                    dm_.Mensagem(
                        QString("A base de %1, bem como os valores digitados não foram encontrados.").arg(ano_ - 1) +
                            "\rPor favor, digite os valores do ano anterior DO ANEXO III na aba Digitação -> "
                            "Digitação para Preenchimento de Dados do Exercício Anterior.",
                        MessageKind::Warning);
                    return false;
                }
            }
        }
        leituras.atual = &estante.ReceitasMensaisDe(conexao_, true);

        progress_.Begin("RREO - Anexo 3");
        const Exercicio exercicio{conexao_,    conexaoAnterior_, ano_,     uf_, Layout(),
                                  opcoes_.mes, opcoes_.divisor,  progress_};
        std::unique_ptr<LinhasDoAnexo> linhas = Calcula(exercicio, leituras);
        progress_.ThrowIfCancelled();
        if (!naoSalva)
            Grava(exercicio, *linhas);
        linhas_ = std::move(linhas);
        if (comImpressao)
            IMPRIMIR();
        return true;
    } catch (const std::exception& erro) {
        dm_.TrataErroBD(erro);
        return false;
    }
}

std::optional<ParametrosDoEstado> TDM_RREO_ANEXO3::LeEstado(bool temAnoAnterior) {
    if (Layout() != u"N")
        return ParametrosDoEstado();
    return LeParametrosDoEstado(dm_, conexao_, temAnoAnterior ? conexaoAnterior_ : nullptr, ano_, uf_, ".");
}

void TDM_RREO_ANEXO3::CRIA_XML_PI() {
    fiscal_reports::CRIA_XML_PI(conexao_);
}

void GravaAnexo3DeDezembro(db::Connection& conexao, Progress& progress) {
    const Cliente cliente = LeCliente(conexao);
    const Exercicio exercicio{conexao, nullptr, cliente.ano, cliente.uf.trimmed().toUpper(), "S", 12, 1, progress};
    Estante estante;
    Leituras leituras{.atual = &estante.ReceitasMensaisDe(conexao, true)};
    Grava(exercicio, *Calcula(exercicio, leituras));
}

} // namespace fiscal_reports::rreo3
