// The fleet: a truck of the works department and a car of the administration, their fuel and lubricant bought into
// stock and issued to them, and the commitment that paid for the fuel.
#include "demo/municipality/areas.h"

namespace demo {
namespace {

struct Produto {
    const char* cadpro;
    const char* nome;
    const char* tipopro; // C fuel, L lubricant.
    const char* tipocomb;
};

constexpr Produto kGasolina{"001.001.001", "Gasolina comum", "C", "G"};
constexpr Produto kDiesel{"001.001.002", "Óleo diesel S10", "C", "D"};
constexpr Produto kLubrificante{"001.002.001", "Óleo lubrificante 15W40", "L", nullptr};

struct Veiculo {
    int sequencia;
    const char* placa;
    int centro;        // CENTROCUSTO.CODCCUSTO
    const char* codlo; // Of the cost centre.
    const Produto& combustivel;
    int kmInicial;
};

const Veiculo kCaminhao{1, "ABC1D23", 901, "020501", kDiesel, 48'200};
const Veiculo kCarro{2, "QWE4R56", 902, "020201", kGasolina, 21'350};

void Cadastrar(Books& books) {
    for (const Produto& produto : {kGasolina, kDiesel, kLubrificante}) {
        books.Insert("CADEST", {{"CADPRO", produto.cadpro},
                                {"DISC1", produto.nome},
                                {"UNID1", "LT"},
                                {"TIPOPRO", produto.tipopro},
                                {"TIPOCOMB", produto.tipocomb ? Value(produto.tipocomb) : Value()}});
    }
    books.Insert("VEICULO_TIPO", {{"CODIGO_TIP", 1}, {"DESCRICAO_TIP", "Caminhão basculante"}});
    books.Insert("VEICULO_TIPO", {{"CODIGO_TIP", 2}, {"DESCRICAO_TIP", "Veículo de passeio"}});
    for (const Veiculo& veiculo : {kCaminhao, kCarro}) {
        const QString codlo = veiculo.codlo;
        books.Insert("CENTROCUSTO", {{"CODCCUSTO", veiculo.centro},
                                     {"EMPRESA", kPrefeitura},
                                     {"PODER", codlo.left(2)},
                                     {"ORGAO", codlo.mid(2, 2)},
                                     {"UNIDADE", codlo.mid(4, 2)},
                                     {"PLACA", veiculo.placa}});
        books.Insert("VEICULO", {{"SEQUENCIA", veiculo.sequencia},
                                 {"MODELO", veiculo.sequencia == 1 ? "Caminhão basculante 6x4" : "Sedã 1.6 flex"},
                                 {"ANO", 2017 + veiculo.sequencia},
                                 {"PLACA", veiculo.placa},
                                 {"CHASSI", QString("9BW%1ZZZ4520%2").arg(veiculo.sequencia).arg(veiculo.centro)},
                                 {"VINCULO", "PRÓPRIO"},
                                 {"HORIMETRO", "N"},
                                 {"KMINICIAL", veiculo.kmInicial},
                                 {"KMATUAL", veiculo.kmInicial + 5'000},
                                 {"CODIGO_TIPO_VEI", veiculo.sequencia}});
    }
}

class Almoxarifado {
public:
    explicit Almoxarifado(Books& books) : books_(books) {}

    void Compra(QDate dia, const Produto& produto, int litros) { Requisicao(dia, produto, litros, nullptr, 0, true); }
    void Abastece(QDate dia, const Veiculo& veiculo, const Produto& produto, int litros, int km) {
        Requisicao(dia, produto, litros, &veiculo, km, false);
    }

private:
    void Requisicao(QDate dia, const Produto& produto, int litros, const Veiculo* veiculo, int km, bool entrada) {
        const int id = ++ultima_;
        books_.Insert("REQUI",
                      {{"ID_REQUI", id}, {"DTPAG", dia}, {"ENTR", entrada ? "S" : "N"}, {"SAID", entrada ? "N" : "S"}});
        books_.Insert("ICADREQ", {{"ID_REQUI", id},
                                  {"EMPRESA", kPrefeitura},
                                  {"CADPRO", produto.cadpro},
                                  {"CODCCUSTO", veiculo ? Value(veiculo->centro) : Value()},
                                  {"PLACA", veiculo ? Value(veiculo->placa) : Value()},
                                  {"KM", veiculo ? Value(km) : Value()},
                                  {"VIROUKMNUM", 0},
                                  {"QUAN2", litros}});
    }

    Books& books_;
    int ultima_ = 9'000;
};

} // namespace

void AddFleet(Year& year) {
    Books& books = year.books;
    Cadastrar(books);
    auto almoxarifado = std::make_shared<Almoxarifado>(books);
    const int escala = year.Scale();
    year.On(1, 20, [=](QDate day) {
        almoxarifado->Compra(day, kDiesel, 2'000 * escala);
        almoxarifado->Compra(day, kGasolina, 800 * escala);
        almoxarifado->Compra(day, kLubrificante, 60);
    });
    for (int mes = 2; mes <= 12; ++mes) {
        year.On(mes, 5, [=](QDate day) {
            const int km = 400 * day.month();
            almoxarifado->Abastece(day, kCaminhao, kDiesel, 150 * escala, kCaminhao.kmInicial + km);
            almoxarifado->Abastece(day, kCarro, kGasolina, 60 * escala, kCarro.kmInicial + km / 2);
        });
        year.On(mes, 19, [=](QDate day) {
            const int km = 400 * day.month() + 180;
            almoxarifado->Abastece(day, kCaminhao, kDiesel, 140 * escala, kCaminhao.kmInicial + km);
            if (day.month() % 2 == 1)
                almoxarifado->Abastece(day, kCaminhao, kLubrificante, 4, kCaminhao.kmInicial + km);
        });
    }
    year.On(2, 12, [=](QDate day) { almoxarifado->Abastece(day, kCarro, kLubrificante, 3, kCarro.kmInicial + 300); });
    year.On(3, 2, [=, &year, &books](QDate day) {
        almoxarifado->Compra(day, kDiesel, 1'500 * escala);
        const auto empenho = Empenhar(books, {.data = day,
                                              .ficha = books.Despesa(kPrefeitura, "3.3.90.30"),
                                              .valor = 9'870_brl * escala,
                                              .desdobro = "01",
                                              .historico = "Aquisição de óleo diesel para a frota"});
        year.agenda.On(day.addDays(3), [=, &books] { Liquidar(books, empenho, day.addDays(3), 9'870_brl * escala); });
    });
}

} // namespace demo
