#include "fiscal_reports/rreo3/anexo3.h"

#include "core/dm.h"
#include "fiscal_reports/model/ciclo.h"
#include "fiscal_reports/model/gravacao.h"
#include "fiscal_reports/parameters/vinculos_de_pessoal.h"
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

} // namespace

// The books of one computation: the exercise's, and for the months before the exercise either the previous year's
// or the first row typed for that year of each code.
struct TDM_RREO_ANEXO3::Leituras {
    ReceitasMensais atual;
    std::optional<ReceitasMensais> anterior;
    std::map<int, std::array<Currency, 12>> digitadas;
    ParametrosDoAnexo3 estado;
    // Rio Grande do Sul's loss to the FUNDEB, read once for each year when its layout asks.
    std::optional<std::array<Currency, 12>> perdaAtual;
    std::optional<std::array<Currency, 12>> perdaAnterior;
};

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
        Leituras leituras{.atual = {}};
        const bool temAnoAnterior = opcoes_.mes != 12 && conexaoAnterior_ && Responde(*conexaoAnterior_);
        if (!ParametrosDoEstado(leituras.estado, temAnoAnterior))
            return false;
        // In December the twelve months all lie in the exercise.
        if (opcoes_.mes != 12) {
            if (temAnoAnterior) {
                leituras.anterior = ReceitasMensais::Le(*conexaoAnterior_);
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
        leituras.atual = ReceitasMensais::Le(conexao_);

        progress_.Begin("RREO - Anexo 3");
        std::unique_ptr<LinhasDoAnexo> linhas = Calcula(leituras);
        progress_.ThrowIfCancelled();
        if (!naoSalva && !linhas->Tabela().IsEmpty()) {
            const LinhasDoAnexo* conjuntos[] = {linhas.get()};
            SubstituiLinhas(
                conexao_, DefinicaoDoAnexo3(),
                db::Sql(kSubstituidas,
                        {{"mes", QString::number(opcoes_.mes)}, {"ano", QString::number(ano_)}, {"layout", Layout()}}),
                conjuntos);
        }
        linhas_ = std::move(linhas);
        if (comImpressao)
            IMPRIMIR();
        return true;
    } catch (const std::exception& erro) {
        dm_.TrataErroBD(erro);
        return false;
    }
}

bool TDM_RREO_ANEXO3::ParametrosDoEstado(ParametrosDoAnexo3& estado, bool temAnoAnterior) {
    if (Layout() != u"N")
        return true;
    if (uf_ == u"RO") {
        for (const db::Row& row : conexao_.Query("SELECT IRRF, PACS, PACS_RE_DESP FROM PARAMSTN", {})) {
            estado.irrf = row.Text("IRRF") == u"S";
            estado.pacs = row.Text("PACS") == u"S";
            estado.pacsPelaDespesa = row.Text("PACS_RE_DESP") == u"D";
            break;
        }
        if (estado.pacs && ano_ == 2019 && temAnoAnterior)
            estado.vinculosPacsAnterior = VinculosPacsDeRondonia(*conexaoAnterior_);
    } else if (uf_ == u"PI") {
        const std::optional<VinculosDoPiaui> vinculos =
            LeVinculosDoPiaui(dm_, conexao_, temAnoAnterior ? conexaoAnterior_ : nullptr, ".");
        if (!vinculos)
            return false;
        estado.vinculosPiaui = vinculos->atual;
        estado.vinculosPiauiAnterior = vinculos->anterior;
    }
    return true;
}

void TDM_RREO_ANEXO3::CRIA_XML_PI() {
    fiscal_reports::CRIA_XML_PI(conexao_);
}

std::unique_ptr<LinhasDoAnexo> TDM_RREO_ANEXO3::Calcula(Leituras& leituras) {
    const int mes = opcoes_.mes;
    const bool nacional = Layout() == u"S";
    const Catalogo3 catalogo = nacional ? LinhasDoAnexo3(ano_, uf_) : LinhasDoEstado3(ano_, uf_, leituras.estado);
    const int deducaoDoFundeb = LinhaDaDeducaoDoFundeb(ano_, Layout(), uf_);
    auto linhas = std::make_unique<LinhasDoAnexo>(DefinicaoDoAnexo3(), QString::number(mes), Layout(), opcoes_.divisor);
    linhas->Inclui(catalogo);
    for (Row& linha : linhas->Tabela()) {
        linha.Set("ANO", QString::number(ano_));
        if (linha.Int("CODIGO") != 0)
            continue;
        linha.Set("FILTRO", "MES");
        for (int coluna = 1; coluna <= 12; ++coluna)
            linha.Set(kMeses[coluna - 1], Currency::FromInteger(LegendaDoMes(coluna, mes, ano_)));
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
            medeNoAno(leituras.atual, conexao_, leituras.perdaAtual, linha.medida.atual, mes);
        if (linha.medida.comPrevisao)
            linhas->Escreve(calculada, "DOT_ATUAL", doExercicio.previsao * sinal);
        // The months 1 to `mes` of the exercise fill the last columns, the earlier ones the first.
        for (int q = 1; q <= mes; ++q)
            escreve(q + 12 - mes, doExercicio.meses[static_cast<size_t>(q - 1)] * sinal);
        if (leituras.anterior) {
            const ValoresMensais doAnterior = medeNoAno(*leituras.anterior, *conexaoAnterior_, leituras.perdaAnterior,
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
    fiscal_reports::Calcula(*linhas, catalogo, grupos, nacional ? SomasDoAnexo3(ano_) : SomasDoEstado3(ano_, uf_),
                            operacoes, progress_, mede);
    return linhas;
}

} // namespace fiscal_reports::rreo3
