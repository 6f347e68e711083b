// The prefecture's purchasing processes, from the request to the homologation: bidding judged by item, by lot and as
// a whole, an adhesion to another body's price registration, a waiver and a public call for accreditation.
#include "demo/municipality/areas.h"

#include <set>

namespace demo {
namespace {

enum class Julgamento { PorItem, PorLote, Global };

struct Modelo {
    const char* modlic;
    const char* licit;
    Julgamento julgamento;
    const char* objeto;
    bool registroDePreco = false;
    bool carona = false;
    bool chamadaPublica = false;
    bool obra = false;
    const char* artigoInciso = "";
};

// clang-format off
constexpr Modelo kModelos[] = {
    {"PE01", "PREGÃO ELETRÔNICO", Julgamento::PorItem, "Aquisição de material de expediente para as secretarias"},
    {"PP01", "PREGÃO PRESENCIAL", Julgamento::PorLote, "Aquisição de gêneros alimentícios para a merenda escolar"},
    {"CON4", "CONCORRÊNCIA", Julgamento::Global, "Reforma e ampliação da Escola Municipal São José",
     false, false, false, true},
    {"PP01", "PREGÃO PRESENCIAL", Julgamento::PorItem, "Adesão à ata de registro de preços de medicamentos",
     true, true},
    {"DI01", "DISPENSA", Julgamento::PorItem, "Aquisição emergencial de peças para a bomba do poço artesiano",
     false, false, false, false, "ART. 24 INCISO IV"},
    {"IN01", "INEXIGIBILIDADE", Julgamento::PorItem, "Credenciamento de clínicas para exames de imagem",
     false, false, true, false, "ART. 25 CAPUT"},
};
// clang-format on

struct Produto {
    const char* cadpro;
    const char* descricao;
    const char* unidade;
    Currency preco;
};

// Three for each kind of process, in the order of kModelos.
const Produto kProdutos[] = {
    {"7.001", "Papel sulfite A4 75 g", "CX", 189.90_brl},
    {"7.002", "Caneta esferográfica azul", "CX", 42.50_brl},
    {"7.003", "Grampeador de mesa", "UN", 36.80_brl},
    {"7.004", "Arroz agulhinha tipo 1 5 kg", "UN", 24.90_brl},
    {"7.005", "Feijão carioca 1 kg", "UN", 8.75_brl},
    {"7.006", "Óleo de soja 900 ml", "CX", 98.40_brl},
    {"7.007", "Reforma da cobertura", "UN", 85'400_brl},
    {"7.008", "Ampliação de duas salas", "UN", 132'750_brl},
    {"7.009", "Pintura das fachadas", "UN", 18'300_brl},
    {"7.010", "Dipirona sódica 500 mg", "CX", 12.30_brl},
    {"7.011", "Amoxicilina 500 mg", "CX", 31.60_brl},
    {"7.012", "Soro fisiológico 500 ml", "CX", 84.00_brl},
    {"7.013", "Rotor de bomba submersa", "UN", 4'380_brl},
    {"7.014", "Cabo elétrico 10 mm", "UN", 912.40_brl},
    {"7.015", "Quadro de comando", "UN", 2'150_brl},
    {"7.016", "Ressonância magnética", "UN", 612.00_brl},
    {"7.017", "Tomografia computadorizada", "UN", 455.00_brl},
    {"7.018", "Ultrassonografia", "UN", 120.00_brl},
};

const char* const kFases[] = {"01 - Abertura do processo", "02 - Homologação"};
const char* const kCargos[] = {"Presidente", "Membro", "Secretario"};

// Two units of the prefecture, each with a cost centre and the sheet of consumables that bears its requests.
struct Setor {
    int centroDeCusto = 0;
    FichaDespesa ficha;
};

struct Item {
    int numero = 0;
    QString lote;
    const Setor* setor = nullptr;
    const Produto* produto = nullptr;
    int quantidade = 0;
};

class Compras {
public:
    explicit Compras(Year& year) : year_(year), books_(year.books) {}

    void Registra() {
        books_.Insert("CADUNIMEDIDA", {{"CODIGO", 901}, {"SIGLA", "CX"}, {"DESCRICAO", "Caixa"}, {"TCEMT_COD", "05"}});
        for (const Produto& produto : kProdutos)
            books_.Insert("CADEST", {{"CADPRO", produto.cadpro},
                                     {"DISC1", produto.descricao},
                                     {"UNID1", produto.unidade},
                                     {"TIPOPRO", "C"}});
        std::set<QString> unidades;
        for (const FichaDespesa& ficha : books_.Despesas()) {
            if (ficha.empresa != kPrefeitura || !ficha.catec.startsWith("3.3.90.30") || setores_.size() == 2 ||
                !unidades.insert(ficha.unidade.codlo).second)
                continue;
            const int codigo = 8'001 + static_cast<int>(setores_.size());
            books_.Insert("CENTROCUSTO", PartesDaUnidade(ficha.unidade.codlo) +
                                             Fields{{"CODCCUSTO", codigo}, {"EMPRESA", kPrefeitura}});
            setores_.push_back({codigo, ficha});
        }
    }

    // The first of each kind is homologated in March, whatever the seed; the rest in any month.
    static void Planeja(const std::shared_ptr<Compras>& compras) {
        Year& year = compras->year_;
        for (int copia = 0; copia < year.BySize(1, 4, 16); ++copia) {
            for (const Modelo& modelo : kModelos) {
                const QDate homologacao =
                    copia == 0 ? year.books.Dia(3, 16) : year.WorkingDay(year.random.Between(2, 12));
                year.On(homologacao.month(), homologacao.day(),
                        [compras, &modelo, numlic = ++compras->numlic_](QDate dia) {
                            compras->Homologa(modelo, numlic, dia);
                        });
            }
        }
    }

private:
    std::vector<Item> Itens(const Modelo& modelo, int numlic) const {
        const Setor* primeiro = &setores_.front();
        const Setor* segundo = &setores_.back();
        const int base = static_cast<int>(&modelo - kModelos);
        const auto produto = [&](int indice) { return &kProdutos[3 * base + indice]; };
        const int quantidade = 10 + numlic % 7;
        switch (modelo.julgamento) {
        case Julgamento::PorLote:
            return {{1, "1", primeiro, produto(0), 4 * quantidade},
                    {2, "1", primeiro, produto(1), 6 * quantidade},
                    {3, "2", primeiro, produto(2), 2 * quantidade}};
        case Julgamento::Global: return {{1, {}, primeiro, produto(0), 1}, {2, {}, primeiro, produto(1), 1}};
        case Julgamento::PorItem: break;
        }
        if (base == 0) // Judged by item over two units, and with a lot of two items.
            return {{1, {}, primeiro, produto(0), quantidade},
                    {2, "A1", segundo, produto(1), 2 * quantidade},
                    {3, "A1", segundo, produto(2), quantidade}};
        return {{1, {}, primeiro, produto(0), quantidade}, {2, {}, segundo, produto(1), 3}};
    }

    void Homologa(const Modelo& modelo, int numlic, QDate homologacao) {
        const QString numero = QString("%1").arg(numlic + 100, 6, 10, QChar('0'));
        const QString proclic = numero + "/" + QString::number(books_.Ano() % 100);
        const std::vector<Item> itens = Itens(modelo, numlic);
        const bool global = modelo.julgamento != Julgamento::PorItem;
        books_.Insert("CADLICITACAO", {{"NLICITACAO", numlic},
                                       {"NUMLIC", numlic},
                                       {"PROCLIC", proclic},
                                       {"EMPRESA", kPrefeitura},
                                       {"MODLIC", modelo.modlic},
                                       {"LICITACAO", QString::number(numlic)},
                                       {"OBRA", modelo.obra ? "S" : "N"},
                                       {"CHAMADAPUB", modelo.chamadaPublica ? "S" : "N"}});
        books_.Insert("CADLIC",
                      {{"NUMLIC", numlic},
                       {"PROCLIC", proclic},
                       {"EMPRESA", kPrefeitura},
                       {"ANO", books_.Ano()},
                       {"NUMERO", numero},
                       {"PROCESSO", QString("%1/%2").arg(numlic + 300).arg(books_.Ano())},
                       {"PROCESSO_ANO", books_.Ano()},
                       {"PROCESSO_DATA", homologacao.addDays(-45)},
                       {"COMP", "3"},
                       {"LICIT", modelo.licit},
                       {"REGISTROPRECO", modelo.registroDePreco ? "S" : "N"},
                       {"CARONA", modelo.carona ? "S" : "N"},
                       {"CHAMADAPUB", modelo.chamadaPublica ? "S" : "N"},
                       {"OBRA", modelo.obra ? "S" : "N"},
                       {"DISCR", modelo.objeto},
                       {"DISCR7", global ? "Menor Preco Global" : "Menor Preco Unitario"},
                       {"DISCR9", "Em até 30 dias após a entrega"},
                       {"DISCR10", modelo.carona ? QString("31/12/%1").arg(books_.Ano()) : QString()},
                       {"ARTIGO_INCISO", OrNull(modelo.artigoInciso)},
                       {"PRAZOEX", modelo.obra ? 6 : 12},
                       {"PRAZOEXTP", "M"},
                       {"DATAE", homologacao.addDays(-30)},
                       {"DTENV", homologacao.addDays(-15)},
                       {"DTREAL", homologacao.addDays(-8)},
                       {"DTADJ", homologacao.addDays(-3)},
                       {"DTHOM", homologacao},
                       {"PROCLIC_ORGAO_CARONA", modelo.carona ? Value("0042") : Value()},
                       {"NOME_ORGAO_CARONA_RP", modelo.carona ? Value("Consórcio Intermunicipal de Saúde") : Value()},
                       {"DTAUTORIZA_CARONA_RP", modelo.carona ? Value(homologacao.addDays(-20)) : Value()}});
        books_.Insert("CADLIC_SESSAO", {{"NUMLIC", numlic}, {"SESSAO", 1}});
        books_.Insert("PUBLICLIC", {{"NUMLIC", numlic},
                                    {"CODPUBL", 1},
                                    {"DTPUB", homologacao.addDays(-29)},
                                    {"EDITAL", "S"},
                                    {"TIPOPUBL", "Diário Oficial do Município"}});
        Pede(numlic, itens, homologacao.addDays(-50));
        Responde(modelo, numlic, homologacao);
        Disputa(modelo, numlic, itens, homologacao);
    }

    // The request of the units, its items allocated to their sheets, and the process's items made from them.
    void Pede(int numlic, const std::vector<Item>& itens, QDate dia) {
        const int pedido = numlic;
        books_.Insert("CADORC", {{"ID_CADORC", pedido}, {"NUMLIC", numlic}, {"DTORC", dia}});
        std::set<QString> lotes;
        for (const Item& item : itens)
            if (!item.lote.isEmpty() && lotes.insert(item.lote).second)
                books_.Insert("CADLOTELIC", {{"NUMLIC", numlic},
                                             {"LOTELIC", item.lote},
                                             {"DESCR", "Lote " + item.lote + " - " + item.produto->descricao}});
        for (const Item& item : itens) {
            const Currency valor = item.produto->preco * item.quantidade;
            books_.Insert("ICADORC", {{"ID_CADORC", pedido}, {"ITEM", item.numero}});
            const FichaDespesa& ficha = item.setor->ficha;
            books_.Insert("ICADORC_FIC", {{"ID_CADORC", pedido},
                                          {"ITEM", item.numero},
                                          {"FICHA", ficha.numero},
                                          {"ELEMENTO", ficha.catec.mid(7, 2)},
                                          {"DESDOBRO", "16"},
                                          {"VALOR", valor}});
            books_.Insert("CADPROLIC", {{"NUMLIC", numlic},
                                        {"ITEM", item.numero},
                                        {"ITEMORC", item.numero},
                                        {"LOTELIC", OrNull(item.lote)},
                                        {"CADPRO", item.produto->cadpro},
                                        {"CODCCUSTO", item.setor->centroDeCusto},
                                        {"QUAN1", static_cast<double>(item.quantidade)},
                                        {"VAMED1", item.produto->preco},
                                        {"TIPOEXECUCAO", "Empreitada por Preço Global"}});
            books_.Insert(
                "CADPROLIC_DETALHE",
                {{"NUMLIC", numlic}, {"ITEM_CADPROLIC", item.numero}, {"ID_CADORC", pedido}, {"ITEMORC", item.numero}});
        }
    }

    // The phase responsibles, the committee and the legal opinion.
    void Responde(const Modelo& modelo, int numlic, QDate homologacao) {
        for (const char* fase : kFases)
            books_.Insert("RESPFASELIC", {{"NUMLIC", numlic}, {"CODIF", year_.Person()}, {"NOME_FASE", fase}});
        if (modelo.carona)
            books_.Insert("RESPFASELIC", {{"NUMLIC", numlic},
                                          {"CODIF", year_.Person()},
                                          {"NOME_FASE", "Aprovação do pedido de adesão (Carona)"}});
        books_.Insert("COMISSAO", {{"CODCOMISS", numlic},
                                   {"TIPO", "P"},
                                   {"PORTARIA", QString::number(200 + numlic)},
                                   {"DATA", books_.Dia(1, 6)},
                                   {"DT_INI_PI", books_.Dia(1, 6)},
                                   {"DT_FIM_PI", books_.Dia(12, 31)}});
        books_.Insert("LICITCOMISS", {{"NUMLIC", numlic}, {"CODCOMISS", numlic}});
        for (int membro = 0; membro < static_cast<int>(std::size(kCargos)); ++membro)
            books_.Insert("MEMBROS", {{"CODCOMISS", numlic},
                                      {"NOME", year_.random.PersonName()},
                                      {"CPF", year_.random.Cpf(90'000 + 3 * numlic + membro)},
                                      {"CARGO", kCargos[membro]},
                                      {"CARGO_ENTIDADE", "Agente Administrativo"},
                                      {"CARGOTP", "Servidor Efetivo"},
                                      {"ESCOLARIDADE", "Superior - Completo"}});
        books_.Insert("PARECERLIC", {{"NUMLIC", numlic},
                                     {"SESSAO", 1},
                                     {"CODPARECER", 1},
                                     {"PARECER", "J"},
                                     {"PARECERDT", homologacao.addDays(-6)},
                                     {"PARECERRESP", year_.random.PersonName()},
                                     {"PARECERRESPDOC", year_.random.Cpf(95'000 + numlic)},
                                     {"PARECERRESPTPDOC", "C"}});
    }

    // Two companies present their certificates and prices; the first wins everything, a little under the estimate.
    void Disputa(const Modelo& modelo, int numlic, const std::vector<Item>& itens, QDate homologacao) {
        const std::array<int, 2> licitantes = Licitantes();
        struct Disputado {
            int itemp;
            std::optional<int> item;
            QString lote;
            int quantidade;
            Currency estimado;
        };
        std::vector<Disputado> disputados;
        if (modelo.julgamento == Julgamento::PorItem) {
            for (const Item& item : itens)
                disputados.push_back({item.numero, item.numero, {}, item.quantidade, item.produto->preco});
        } else {
            for (const Item& item : itens) {
                const QString lote = modelo.julgamento == Julgamento::PorLote ? item.lote : QString();
                if (disputados.empty() || disputados.back().lote != lote)
                    disputados.push_back({static_cast<int>(disputados.size()) + 1, {}, lote, 1, {}});
                disputados.back().estimado += item.produto->preco * item.quantidade;
            }
        }
        for (const Disputado& disputado : disputados)
            books_.Insert("CADPRO_STATUS", {{"NUMLIC", numlic},
                                            {"SESSAO", 1},
                                            {"ITEMP", disputado.itemp},
                                            {"ITEM", disputado.item},
                                            {"LOTELIC", OrNull(disputado.lote)}});
        for (int posicao = 0; posicao < 2; ++posicao) {
            const int codif = licitantes[posicao];
            books_.Insert("PROLICS", {{"NUMLIC", numlic}, {"SESSAO", 1}, {"CODIF", codif}});
            Certifica(numlic, codif, homologacao);
            for (const Disputado& disputado : disputados) {
                const Currency preco = disputado.estimado.MulDiv(posicao == 0 ? 92 : 97, 100).Rounded();
                books_.Insert("CADPRO_PROPOSTA", {{"NUMLIC", numlic},
                                                  {"SESSAO", 1},
                                                  {"CODIF", codif},
                                                  {"ITEMP", disputado.itemp},
                                                  {"QUAN1", static_cast<double>(disputado.quantidade)}});
                books_.Insert("CADPRO_FINAL", {{"NUMLIC", numlic},
                                               {"ULT_SESSAO", 1},
                                               {"CODIF", codif},
                                               {"ITEMP", disputado.itemp},
                                               {"VAUNF", preco},
                                               {"PERCF", posicao == 0 ? 8 : 3},
                                               {"SUBEM", posicao + 1}});
            }
        }
        if (numlic % 3 == 0)
            books_.Insert("RECURSO_INTERPOSICAO_LIC", {{"NUMLIC", numlic},
                                                       {"SESSAO", 1},
                                                       {"CODIF", licitantes[1]},
                                                       {"COD_RECURSO", numlic},
                                                       {"PRAZO_RESPEITADO", "S"}});
    }

    std::array<int, 2> Licitantes() {
        std::array<int, 2> licitantes{year_.Company(), year_.Company()};
        while (licitantes[1] == licitantes[0])
            licitantes[1] = year_.Company();
        for (int codif : licitantes)
            if (comSocio_.insert(codif).second)
                books_.Insert("DESFOR_SOCIOS", {{"CODIF", codif}, {"CODIF_SOCIO", year_.Person()}, {"CARGOSOCIO", 1}});
        return licitantes;
    }

    void Certifica(int numlic, int codif, QDate homologacao) {
        static const std::pair<const char*, const char*> kCertidoes[] = {
            {"Certidão de Regularidade do INSS", "01"},
            {"Certificado de Regularidade do FGTS", "02"},
            {"Certidão Negativa de Débitos Trabalhistas", "03"},
        };
        for (const auto& [descricao, tipo] : kCertidoes) {
            const int codcrc = ++certidoes_;
            books_.Insert("DESFORCRC", {{"CODCRC", codcrc},
                                        {"DESCCERTIDAO", descricao},
                                        {"TIPOCERT_TCE", tipo},
                                        {"DOCNUMCRC", QString::number(4'400'000 + codcrc)},
                                        {"DATAEMICRC", homologacao.addDays(-40)},
                                        {"DATAFIM", homologacao.addDays(140)}});
            books_.Insert("DESFORCRC_LIC", {{"CODCRC", codcrc}, {"NUMLIC", numlic}, {"SESSAO", 1}, {"CODIF", codif}});
        }
    }

    Year& year_;
    Books& books_;
    std::vector<Setor> setores_;
    std::set<int> comSocio_;
    int numlic_ = 0;
    int certidoes_ = 0;
};

} // namespace

void AddBidding(Year& year) {
    const auto compras = std::make_shared<Compras>(year);
    compras->Registra();
    Compras::Planeja(compras);
}

} // namespace demo
