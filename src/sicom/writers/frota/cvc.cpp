// CVC: the vehicles and machines that drew fuel or lubricant in the month, with their readings and what each used,
// then the month's commitments for fuel and lubricant.

#include "sicom/generation/remessa.h"
#include "sicom/writers/escritores.h"
#include "sicom/writers/frota/classes_de_veiculo.h"
#include "sicom/writers/frota/combustiveis.h"

#include <cmath>
#include <map>
#include <set>

namespace sicom {
namespace {

const QString kNaFrota =
    "Entre no Módulo Compras, Clique no menu Frota > Cadastro de Veiculos > Localize a placa: %1 e "
    "adeque o campo \"%2\" para menos de \"999.999 km\" depois vá para o menu Relatórios > Frota > "
    "Inconsistência de Kilometragem e localize a placa %1 e altere no campo KM da tabela todos os "
    "que estão acima do limite.";

const Verificacao kEstouroInicial{"L.CVC.0014", "Estouro de Kilometragem",
                                  "Campo \"KM Inicial\" excedeu o limite maximo de \"999.999 km\"", kNaFrota};
const Verificacao kEstouroFinal{"L.CVC.0015", "Estouro de Kilometragem",
                                "Campo \"KM Final\" excedeu o limite maximo de \"999.999 km\"", kNaFrota};
const Verificacao kSemTipoDeCombustivel{
    "L.CVC.0016", "Tipo do Combustível",
    "Tipo do Combustível não está definido ou é inválido.\r\rPossíveis causas: \r1 - O combústivél não está definido "
    "para o veículo. \r2 - O cadastro do produto (combustível) está incorreto.",
    "Solução 1: Entre no Módulo Compras > Frotas > Cad.Veículos e complete o campo Combústivel.\rSolução 2: Entre no "
    "Módulo Compras > Relatórios > Frotas > Requisições por Veículo e analise o o cadastro dos produtos utilizados nas "
    "requisições. O tipo de combustível deve estar informado no cadastro.\r\rCód. do veículo: %1"};
const Verificacao kSemTipoDeLubrificante{
    "L.CVC.0017", "Tipo do Lubrificante", "Tipo do Lubrificante não está definido para o cód.veículo: %1",
    "Entre no Módulo Compras > Relatórios > Frotas > Requisições por Veículo, analisar as requisições."};

constexpr qint64 kMaiorLeitura = 999'999;

QString Situacao(const QString& vinculo) {
    const QString texto = vinculo.trimmed();
    if (texto == "CEDIDO")
        return "03";
    return texto == "LOCADO" ? "02" : "01";
}

struct Veiculo {
    int codigo = 0;
    QString modelo;
    Value ano;
    QString placa;
    QString chassi;
    QString vinculo;
    bool horimetro = false;
    std::optional<double> kmInicial;
    std::optional<double> kmAtual;
    const ClasseDeVeiculo* classe = nullptr;
};

struct CentroDeCusto {
    int codigo = 0;
    std::optional<int> empresa;
    QString placa;
    QString codlo; // Empty when its unit is not registered.
    QString unidade;
    QString orgao; // Of its entity.
};

struct Item {
    QString placa;
    std::optional<int> empresa;
    std::optional<int> centro;
    std::optional<double> km;
    int virouKm = 0;
    double quantidade = 0;
    QDate pagamento;
    bool entrada = false;
    bool saida = false;
    QString tipoDeGasto;
    QString tipoDoCombustivel;
};

// Where a vehicle is reported: under the organ and unit of its first cost centre.
struct Lotacao {
    QString orgao;
    QString unidade;
    friend std::weak_ordering operator<=>(const Lotacao&, const Lotacao&) = default;
};

struct Consumo {
    QString tipoDeGasto;
    QString tipoDoCombustivel;
    QString origem;
    QString orgao;
    QString unidade;
    friend std::weak_ordering operator<=>(const Consumo&, const Consumo&) = default;
};

// A reading over the limit has the file's own entry. Any other that does not fit, as a negative one of more than six
// digits, falls to the general entry for a value wider than its field.
Campo CampoDaLeitura(qint64 leitura) {
    const Campo campo = N(6, leitura);
    return leitura > kMaiorLeitura ? JaVerificado(campo) : campo;
}

// A missing organ or unit is written, and matched, as 00.
QString SeVazio00(const QString& codigo) {
    return codigo.trimmed().isEmpty() ? "00" : codigo;
}

template <typename Iterador>
auto Intervalo(const std::pair<Iterador, Iterador>& par) {
    return std::ranges::subrange(par.first, par.second);
}

class Frota {
public:
    explicit Frota(Remessa& remessa);

    void Escreve(Arquivo& arquivo) const;
    bool Vazia() const { return lotados_.empty(); }

private:
    void CarregaVeiculos(Remessa& remessa);
    void CarregaCentros(Remessa& remessa);
    void CarregaItens(Remessa& remessa);
    std::optional<Lotacao> LotacaoDe(const Veiculo& veiculo, const Item& item) const;
    Lotacao ServidoPor(const Item& item) const;
    std::optional<double> Leitura(const Veiculo& veiculo, int mes) const;

    int entidade_;
    int mes_;
    std::map<int, Veiculo> veiculos_;
    std::multimap<QString, int> porPlaca_;
    std::vector<CentroDeCusto> centros_; // By code.
    std::map<QString, QString> orgaoDaUnidade_;
    std::vector<Item> itens_;
    // Vehicle and where it is reported, each with what it used in the month.
    std::map<std::pair<int, Lotacao>, std::map<Consumo, double>> lotados_;
};

Frota::Frota(Remessa& remessa) : entidade_(remessa.entidade), mes_(remessa.mes) {
    CarregaVeiculos(remessa);
    CarregaCentros(remessa);
    CarregaItens(remessa);
    for (const Item& item : itens_) {
        if (item.pagamento.month() != mes_)
            continue;
        for (const auto& [_, codigo] : Intervalo(porPlaca_.equal_range(item.placa))) {
            const std::optional<Lotacao> lotacao = LotacaoDe(veiculos_.at(codigo), item);
            if (!lotacao)
                continue;
            auto& consumos = lotados_[{codigo, *lotacao}];
            if (!item.saida)
                continue;
            const Lotacao servido = ServidoPor(item);
            consumos[{item.tipoDeGasto, item.tipoDoCombustivel, item.entrada ? "2" : "1", servido.orgao,
                      servido.unidade}] += item.quantidade;
        }
    }
}

void Frota::CarregaVeiculos(Remessa& remessa) {
    constexpr char kConsulta[] = R"(
        SELECT V.SEQUENCIA, V.MODELO, V.ANO, V.PLACA, V.CHASSI, V.VINCULO, V.HORIMETRO, V.KMINICIAL, V.KMATUAL,
               T.TITCO, VT.DESCRICAO_TIP
        FROM VEICULO V
        LEFT JOIN PT_CADPAT P ON P.CODIGO_PAT = V.CODIGO_BEM_PAR
        LEFT JOIN CONPLA_TCE T ON T.BALCO = P.CODIGO_CPL_PAT
        LEFT JOIN VEICULO_TIPO VT ON VT.CODIGO_TIP = V.CODIGO_TIPO_VEI
        WHERE V.PLACA IS NOT NULL
        ORDER BY V.SEQUENCIA)";
    for (const db::Row& row : remessa.conexao.Query(kConsulta)) {
        const auto leitura = [&](const char* coluna) {
            return row.IsNull(coluna) ? std::nullopt : std::optional(row.Real(coluna));
        };
        Veiculo veiculo{.codigo = row.Int("SEQUENCIA"),
                        .modelo = row.Text("MODELO"),
                        .ano = row["ANO"],
                        .placa = row.Text("PLACA"),
                        .chassi = row.Text("CHASSI"),
                        .vinculo = row.Text("VINCULO"),
                        .horimetro = row.Text("HORIMETRO") == "S",
                        .kmInicial = leitura("KMINICIAL"),
                        .kmAtual = leitura("KMATUAL"),
                        .classe = &ClasseDe(row.Text("TITCO"), row.Text("DESCRICAO_TIP"))};
        porPlaca_.emplace(veiculo.placa, veiculo.codigo);
        veiculos_.emplace(veiculo.codigo, std::move(veiculo));
    }
}

void Frota::CarregaCentros(Remessa& remessa) {
    constexpr char kCentros[] = R"(
        SELECT CC.CODCCUSTO, CC.EMPRESA, CC.PLACA, U.CODLO, U.CODAUDESP AS UNIDADE, O.CODAUDESP AS ORGAO
        FROM CENTROCUSTO CC
        LEFT JOIN TABUNIDADE U ON U.PODER = CC.PODER AND U.ORGAO = CC.ORGAO AND U.UNIDADE = COALESCE(CC.UNIDADE, '00')
        LEFT JOIN TABEMPRESA O ON O.EMPRESA = CC.EMPRESA
        ORDER BY CC.CODCCUSTO, CC.EMPRESA)";
    centros_ = remessa.conexao.Load(kCentros, [](const db::Row& row) {
        return CentroDeCusto{.codigo = row.Int("CODCCUSTO"),
                             .empresa = row.OptionalInt("EMPRESA"),
                             .placa = row.Text("PLACA"),
                             .codlo = row.Text("CODLO"),
                             .unidade = row.Text("UNIDADE"),
                             .orgao = row.Text("ORGAO")};
    });
    // A unit's organ is that of the entity of its first budget sheet.
    constexpr char kOrgaos[] = R"(
        SELECT D.CODLO, O.CODAUDESP
        FROM DESDIS D
        JOIN (SELECT CODLO, MIN(FICHA) AS FICHA FROM DESDIS GROUP BY CODLO) M ON M.FICHA = D.FICHA
        JOIN TABEMPRESA O ON O.EMPRESA = D.EMPRESA
        ORDER BY D.CODLO)";
    for (const db::Row& row : remessa.conexao.Query(kOrgaos))
        orgaoDaUnidade_.emplace(row.Text("CODLO"), row.Text("CODAUDESP"));
}

void Frota::CarregaItens(Remessa& remessa) {
    // The month's and, for the readings at its start, the month before.
    constexpr char kItens[] = R"(
        SELECT I.PLACA, I.EMPRESA, I.CODCCUSTO, I.KM, I.VIROUKMNUM, I.QUAN2, R.DTPAG, R.ENTR, R.SAID,
               P.TIPOPRO, P.TIPOCOMB, P.DISC1
        FROM ICADREQ I
        JOIN REQUI R ON R.ID_REQUI = I.ID_REQUI
        JOIN CADEST P ON P.CADPRO = I.CADPRO
        WHERE P.TIPOPRO IN ('C', 'L') AND I.PLACA IS NOT NULL AND R.DTPAG BETWEEN :desde AND :fim
        ORDER BY I.PLACA, R.DTPAG, I.ID_REQUI, I.CADPRO)";
    const QDate desde = remessa.mes > 1 ? remessa.periodo.first.addMonths(-1) : remessa.periodo.first;
    itens_ = remessa.Carrega(kItens, {{"desde", desde}}, [](const db::Row& row) {
        const QString tipopro = row.Text("TIPOPRO");
        return Item{.placa = row.Text("PLACA"),
                    .empresa = row.OptionalInt("EMPRESA"),
                    .centro = row.OptionalInt("CODCCUSTO"),
                    .km = row.IsNull("KM") ? std::nullopt : std::optional(row.Real("KM")),
                    .virouKm = row.OptionalInt("VIROUKMNUM").value_or(std::numeric_limits<int>::min()),
                    .quantidade = row.Real("QUAN2"),
                    .pagamento = row.Date("DTPAG"),
                    .entrada = row.Text("ENTR") == "S",
                    .saida = row.Text("SAID") == "S",
                    .tipoDeGasto = TipoDeGasto(tipopro),
                    .tipoDoCombustivel = TipoDoCombustivel(tipopro, row.Text("TIPOCOMB"), row.Text("DISC1"))};
    });
}

// The first of the cost centres of the item's entity that stand for the vehicle or that the item names, and it must
// be the run's entity's.
std::optional<Lotacao> Frota::LotacaoDe(const Veiculo& veiculo, const Item& item) const {
    const CentroDeCusto* primeiro = nullptr;
    QString orgao;
    for (const CentroDeCusto& centro : centros_) {
        const bool doVeiculo = centro.placa == veiculo.placa || (item.centro && centro.codigo == *item.centro);
        if (centro.codlo.isEmpty() || !doVeiculo || !item.empresa || centro.empresa != item.empresa)
            continue;
        if (!primeiro)
            primeiro = &centro;
        const auto doOrgao = orgaoDaUnidade_.find(centro.codlo);
        if (doOrgao != orgaoDaUnidade_.end()) {
            orgao = doOrgao->second;
            break;
        }
    }
    if (!primeiro || primeiro->empresa != entidade_)
        return std::nullopt;
    return Lotacao{SeVazio00(orgao), SeVazio00(primeiro->unidade)};
}

// The organ and unit that the fuel served: those of the item's cost centre, of the item's entity where one code
// stands for centres of several.
Lotacao Frota::ServidoPor(const Item& item) const {
    const CentroDeCusto* servido = nullptr;
    for (const CentroDeCusto& centro : centros_) {
        if (!item.centro || centro.codigo != *item.centro)
            continue;
        if (!servido || (centro.empresa == item.empresa && servido->empresa != item.empresa))
            servido = &centro;
    }
    return servido ? Lotacao{SeVazio00(servido->orgao), SeVazio00(servido->unidade)} : Lotacao{"00", "00"};
}

// The reading of the month's last requisition of the entity for the vehicle, after the meter's last turn.
std::optional<double> Frota::Leitura(const Veiculo& veiculo, int mes) const {
    const Item* ultimo = nullptr;
    for (const Item& item : itens_) {
        if (item.placa != veiculo.placa || item.empresa != entidade_ || item.pagamento.month() != mes)
            continue;
        const auto ordem = [](const Item& i) { return std::pair(i.virouKm, i.km.value_or(-1)); };
        if (!ultimo || ordem(item) > ordem(*ultimo))
            ultimo = &item;
    }
    return ultimo ? ultimo->km : std::nullopt;
}

void Frota::Escreve(Arquivo& arquivo) const {
    const auto inteiro = [](std::optional<double> leitura) { return leitura ? std::llround(*leitura) : 0LL; };
    for (const auto& [chave, consumos] : lotados_) {
        const auto& [codigo, lotacao] = chave;
        const Veiculo& veiculo = veiculos_.at(codigo);
        const std::optional<double> anterior = mes_ > 1 ? Leitura(veiculo, mes_ - 1) : std::nullopt;
        const std::optional<double> atual = Leitura(veiculo, mes_);
        const qint64 inicial = inteiro(anterior ? anterior : veiculo.kmInicial);
        const qint64 final = inteiro(atual ? atual : veiculo.kmAtual);
        if (inicial > kMaiorLeitura)
            arquivo.RegistraErro(kEstouroInicial, {veiculo.placa, "KM Inicial"});
        if (final > kMaiorLeitura)
            arquivo.RegistraErro(kEstouroFinal, {veiculo.placa, "KM Final"});
        const Campo doVeiculo = Junta({N(2, lotacao.orgao), N(2, lotacao.unidade), N(10, veiculo.codigo)});
        arquivo.EscreveLinha(10, {
                                     doVeiculo,
                                     S(100, veiculo.modelo),
                                     N(2, veiculo.classe->tipo),
                                     N(2, veiculo.classe->subtipo),
                                     S(50, veiculo.modelo),
                                     N(4, veiculo.ano),
                                     S(8, veiculo.placa),
                                     S(30, veiculo.chassi),
                                     S(20, veiculo.chassi),
                                     N(2, Situacao(veiculo.vinculo)),
                                     N(2, veiculo.horimetro ? 2 : 1),
                                     CampoDaLeitura(inicial),
                                     CampoDaLeitura(final),
                                     N(1, 0),
                                     N(6, 0),
                                     N(1, 0),
                                 });
        for (const auto& [consumo, quantidade] : consumos) {
            if (consumo.tipoDoCombustivel.isEmpty() && consumo.tipoDeGasto == "01")
                arquivo.RegistraErro(kSemTipoDeCombustivel, {QString::number(codigo)});
            if (consumo.tipoDoCombustivel.isEmpty() && consumo.tipoDeGasto == "02")
                arquivo.RegistraErro(kSemTipoDeLubrificante, {QString::number(codigo)});
            arquivo.EscreveLinha(11, {
                                         doVeiculo,
                                         N(2, consumo.tipoDeGasto),
                                         N(2, consumo.tipoDoCombustivel),
                                         N(1, consumo.origem),
                                         N(2, consumo.orgao),
                                         N(2, consumo.unidade),
                                         N(5, std::llround(quantidade)),
                                         Brancos(226),
                                     });
        }
    }
}

} // namespace

void GeraCVC(Remessa& remessa, Arquivo& arquivo) {
    const Frota frota(remessa);
    if (frota.Vazia())
        return;
    frota.Escreve(arquivo);
    EscreveEmpenhosDeCombustivel(remessa, arquivo, 215);
}

} // namespace sicom
