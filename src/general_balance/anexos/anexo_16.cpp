// Annex 16: the floating-debt statement's four groups as lines that the user may correct before delivering them.
#include "general_balance/anexos/anexo_16.h"

#include "general_balance/anexos/familia.h"
#include "general_balance/anexos/modulos.h"
#include "general_balance/execucao.h"
#include "general_balance/restos/linhas_de_restos.h"
#include "platform/base/error.h"
#include "statements/floating_debt/divida_flutuante.h"

namespace general_balance {
namespace {

constexpr auto kSoma = "SOMA";
constexpr auto kLinha = "SQL";
constexpr auto kTotal = "TOTAL";

// The statement's groups, titled as it titles them when a group has no line.
constexpr const char* kGrupos[] = {"RESTOS A PAGAR - PROCESSADOS", "RESTOS A PAGAR - NÃO PROCESSADOS",
                                   "SERVIÇOS DA DÍVIDA A PAGAR", "DEPÓSITOS E CONSIGNAÇÕES"};
constexpr const char* kValores[] = {"SALDO_ANTERIOR", "INSCRICAO", "BAIXAPGTO", "BAIXACANC", "TOTAL"};

// Its own fields, without the header that most documents begin with.
constexpr CampoDoAnexo kCampos[] = {
    {"ENTIDADE", FieldType::Integer},     {"NUMERO", FieldType::Integer},  {"TITULO", FieldType::Text, 100},
    {"SALDO_ANTERIOR", FieldType::Money}, {"INSCRICAO", FieldType::Money}, {"BAIXAPGTO", FieldType::Money},
    {"BAIXACANC", FieldType::Money},      {"TOTAL", FieldType::Money},     {"FILTRO", FieldType::Text, 5},
};
constexpr const char* kOrdem[] = {"NUMERO"};
constexpr CelulaDoAnexo kCelulas[] = {
    {"TITULO", lrf::Tag::Descricao, FormaDaCelula::SemAcentos},
    {"SALDO_ANTERIOR", lrf::Tag::Coluna},
    {"INSCRICAO", lrf::Tag::Coluna},
    {"BAIXAPGTO", lrf::Tag::Coluna},
    {"BAIXACANC", lrf::Tag::Coluna},
    {"TOTAL", lrf::Tag::Coluna},
};
constexpr DescritorDoAnexo kAnexo16{.numero = "16",
                                    .numeroXml = 16,
                                    .cabecalho = {},
                                    .campos = kCampos,
                                    .ordem = kOrdem,
                                    .campoNumero = "NUMERO",
                                    .grupos = RegraDeGrupo::GrupoUnico,
                                    .celulas = kCelulas};

Currency Saldo(Currency anterior, Currency inscricao, Currency pagamento, Currency cancelamento) {
    return anterior + inscricao - pagamento - cancelamento;
}

class Linhas {
public:
    explicit Linhas(int entidade) : entidade_(entidade) {}

    void Soma(const QString& titulo) { Nova(titulo, kSoma, {}, {}, {}, {}); }
    void Nova(const QString& titulo, const char* filtro, Currency anterior, Currency inscricao, Currency pagamento,
              Currency cancelamento) {
        tabela_.Append({{"ENTIDADE", entidade_},
                        {"NUMERO", tabela_.RowCount() + 1},
                        {"TITULO", titulo},
                        {"SALDO_ANTERIOR", anterior},
                        {"INSCRICAO", inscricao},
                        {"BAIXAPGTO", pagamento},
                        {"BAIXACANC", cancelamento},
                        {"TOTAL", Saldo(anterior, inscricao, pagamento, cancelamento)},
                        {"FILTRO", filtro}});
    }
    Table& Tabela() { return tabela_; }

private:
    Table tabela_ = Cria_Tabela_XML16();
    int entidade_;
};

std::optional<lrf::Anexo> BG_XML_16(Execucao& execucao, const Documentos& documentos) {
    return EscreveDocumento(kAnexo16, documentos.Primeiro(), execucao.chaves.Entidade(), documentos.nota);
}

} // namespace

Table Cria_Tabela_XML16() {
    return DocumentoVazio(kAnexo16);
}

Table MontaXML16(const statements::DividaFlutuante& divida, int entidade) {
    Linhas linhas(entidade);
    for (int grupo = 1; grupo <= std::ssize(kGrupos); ++grupo) {
        const Table doGrupo = divida.linhas.Where([&](const Row& linha) { return linha.Int("GRUPO") == grupo; });
        linhas.Soma(doGrupo.IsEmpty() ? QString::fromUtf8(kGrupos[grupo - 1]) : doGrupo[0].Text("NOME1"));
        for (const Row& linha : doGrupo)
            linhas.Nova(linha.Text("NOME2"), kLinha, linha.Money("INICIO"),
                        linha.Money("INSCR") + linha.Money("TRANSI") - linha.Money("TRANSP"), linha.Money("PAGO"),
                        linha.Money("CANC"));
    }
    linhas.Soma(kTotal);
    Calcular_Colunas_XML16(linhas.Tabela());
    return std::move(linhas.Tabela());
}

void Calcular_Colunas_XML16(Table& linhas) {
    // The rows as the grid holds them, visited in the order of their numbers.
    std::vector<Row*> ordem;
    for (Row& linha : linhas) {
        linha.Set("TOTAL", Saldo(linha.Money("SALDO_ANTERIOR"), linha.Money("INSCRICAO"), linha.Money("BAIXAPGTO"),
                                 linha.Money("BAIXACANC")));
        ordem.push_back(&linha);
    }
    std::ranges::stable_sort(ordem, {}, [](const Row* linha) { return linha->Int("NUMERO"); });
    const auto ehSoma = [](const Row* linha) { return linha->Text("FILTRO") == u"SOMA"; };
    const auto ultimaSoma = std::ranges::find_if(ordem.rbegin(), ordem.rend(), ehSoma);
    for (auto soma = ordem.begin(); soma != ordem.end(); ++soma) {
        if (!ehSoma(*soma))
            continue;
        const bool geral = ultimaSoma != ordem.rend() && *soma == *ultimaSoma;
        const auto fim = geral ? ordem.end() : std::find_if(soma + 1, ordem.end(), ehSoma);
        for (const char* valor : kValores) {
            Currency total;
            for (auto linha = geral ? ordem.begin() : soma + 1; linha != fim; ++linha)
                if (!ehSoma(*linha))
                    total += (*linha)->Money(valor);
            (*soma)->Set(valor, total);
        }
    }
}

bool Cria_Xml16(Execucao& execucao, const QString& arquivo) {
    return CalculaDocumento(execucao, kAnexo16, arquivo,
                            [&] { return MontaXML16(execucao.DividaFlutuante(), execucao.chaves.Entidade()); });
}

void ImprimeDividaFlutuante(Execucao& execucao, bool detalhaCredores, const QString& procedimento) {
    try {
        const statements::TdmPCASPBALFLUT17N demonstrativo(
            {execucao.dm, execucao.progress}, execucao.ParametrosDosDemonstrativos(),
            {.diarioFechado = execucao.chaves.diarioFechado, .aPagar = &execucao.RestosLidos().APagar()});
        // The statement that the run computes for the annex, with the creditors when asked for: they alone need a read
        // of the ledger of their own.
        statements::DividaFlutuante divida = execucao.DividaFlutuante();
        if (detalhaCredores)
            divida.credores = demonstrativo.Credores();
        demonstrativo.Imprimir(divida);
    } catch (const Error& erro) {
        execucao.Falha(procedimento, erro);
    }
}

void ImprimirXML16(Execucao& execucao) {
    ImprimeDividaFlutuante(execucao, false, "ImprimirBG XML16");
}

const Ganchos kGanchosAnexo16{
    .calcula = Cria_Xml16, .escreve = BG_XML_16, .le = {.razaoDoExercicio = true, .aPagar = true}};

} // namespace general_balance
