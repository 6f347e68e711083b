// EXT: the month's extra-budget receipts and payments, each with the bank accounts it moved through and their sources.

#include "core/util/text.h"
#include "sicom/writers/escritores.h"
#include "sicom/writers/tesouraria/extras_do_mes.h"

#include <limits>
#include <map>

namespace sicom {
namespace {

const QString kNaConfiguracao =
    "Entre no Módulo Gerador TXT > Menu Configurações > Aba \"Tipo Extra Orçamentário\" e informe";

const Verificacao kSemUnidade{
    "M.EXT.0001", "Campo Código da Unidade Inválido", "Campo \"Código da Unidade\" não pode ser vazio",
    "Entre no Módulo Contas > Menu Despesa > 5 - Fichas da Despesa > 3 - Ficha Extra e informe para a Ficha Extra %1"};
const Verificacao kSemTipo{"M.EXT.0002", "Campo Tipo de Lançamento Inválido",
                           "Campo \"Tipo de Lançamento\" não pode ser vazio", kNaConfiguracao};
const Verificacao kSemSubtipo{"M.EXT.0003", "Campo SubTipo Inválido", "Campo \"SubTipo\" não pode ser vazio",
                              kNaConfiguracao};
const Verificacao kSemDesdobramento{"M.EXT.0004", "Campo Desdobro do SubTipo Inválido",
                                    "Campo \"Desdobro do SubTipo\" não pode ser vazio", kNaConfiguracao};

constexpr char kContasSemUnidade[] = R"(
    SELECT EXTRA FROM EXTRA WHERE EMPRESA = :entidade AND CODLO_EX IS NULL AND BALCO NOT LIKE '3211%'
    ORDER BY EXTRA)";

// A payment order is reported once for each account, summed over its distribution rows; every other movement
// stands alone, so `linha` tells them apart.
struct Chave {
    QStringList movimento;
    QString descricao;
    int linha;
    Value unidadeFinanceira;
    ContaBancaria conta;
    QString fonte;

    friend bool operator<(const Chave& a, const Chave& b) {
        return std::tie(a.movimento, a.descricao, a.linha, a.unidadeFinanceira, a.conta, a.fonte) <
               std::tie(b.movimento, b.descricao, b.linha, b.unidadeFinanceira, b.conta, b.fonte);
    }
};

struct Soma {
    const MovimentoExtra* movimento = nullptr;
    Currency valor;
};

class Somas {
public:
    void Soma(const Chave& chave, const MovimentoExtra& movimento) {
        sicom::Soma& soma = somas_[chave];
        soma.movimento = &movimento;
        soma.valor += movimento.valor.Abs();
    }
    const std::map<Chave, sicom::Soma>& Todas() const { return somas_; }

    // Those of one movement, whatever their description and row.
    std::vector<std::pair<const Chave*, const sicom::Soma*>> Do(const QStringList& movimento) const {
        std::vector<std::pair<const Chave*, const sicom::Soma*>> achadas;
        for (auto it = somas_.lower_bound({movimento, {}, std::numeric_limits<int>::min(), {}, {}, {}});
             it != somas_.end() && it->first.movimento == movimento; ++it)
            achadas.emplace_back(&it->first, &it->second);
        return achadas;
    }

private:
    std::map<Chave, sicom::Soma> somas_;
};

bool VaiParaOEXT(const MovimentoExtra& movimento) {
    switch (movimento.ramo) {
    case Ramo::Recebimento:
    case Ramo::Pagamento: return movimento.valor.IsPositive();
    case Ramo::RepasseRecebido:
    case Ramo::RepassePago: break;
    }
    return true;
}

class EscritorEXT {
public:
    EscritorEXT(Arquivo& arquivo, const std::vector<MovimentoExtra>& movimentos) : arquivo_(arquivo) {
        int linha = 0;
        for (const MovimentoExtra& m : movimentos) {
            ++linha;
            if (!VaiParaOEXT(m))
                continue;
            const int sozinho = m.ramo == Ramo::Pagamento ? 0 : linha;
            movimentos_.Soma({m.Chave(), m.descricao, sozinho, {}, {}, {}}, m);
            contas_.Soma({m.Chave(), m.descricao, sozinho, m.unidadeFinanceira, m.conta, {}}, m);
            fontes_.Soma({m.Chave(), m.descricao, sozinho, m.unidadeFinanceira, m.conta, m.fonte}, m);
        }
    }

    // In order of the movement's number.
    void Escreve() {
        std::vector<std::pair<const Chave*, const Soma*>> ordem;
        for (const auto& [chave, soma] : movimentos_.Todas())
            ordem.emplace_back(&chave, &soma);
        std::ranges::stable_sort(ordem, {}, [](const auto& par) { return par.second->movimento->numero; });
        for (const auto& [chave, soma] : ordem)
            EscreveMovimento(*soma->movimento, soma->valor);
    }

private:
    void EscreveMovimento(const MovimentoExtra& m, Currency valor) {
        if (EmBranco(m.tipo.Text()))
            arquivo_.RegistraErro(kSemTipo);
        if (EmBranco(m.subtipo.Text()))
            arquivo_.RegistraErro(kSemSubtipo);
        if (EmBranco(m.desdobramento.Text()))
            arquivo_.RegistraErro(kSemDesdobramento);
        arquivo_.EscreveLinha(10, {m.Codigos(), N(6, m.numero), S(50, m.descricao), V(13, valor)});
        // A retention moved no money of its own, and an account without unit cannot say where it is kept.
        if (m.desconto || EmBranco(m.unidade.Text()))
            return;
        const auto fontes = fontes_.Do(m.Chave());
        for (const auto& [conta, soma] : contas_.Do(m.Chave())) {
            const Campo campos =
                Junta({m.Codigos(), N(6, m.numero), N(2, conta->unidadeFinanceira), conta->conta.Campos()});
            arquivo_.EscreveLinha(11, {campos, V(13, soma->valor), Brancos(26)});
            for (const auto& [fonte, daFonte] : fontes) {
                if (fonte->conta == conta->conta)
                    arquivo_.EscreveLinha(12, {campos, N(6, fonte->fonte), V(13, daFonte->valor), Brancos(20)});
            }
        }
    }

    Arquivo& arquivo_;
    Somas movimentos_;
    Somas contas_;
    Somas fontes_;
};

} // namespace

void GeraEXT(Remessa& remessa, Arquivo& arquivo) {
    for (const db::Row& row : remessa.conexao.Query(remessa.Sql(kContasSemUnidade)))
        arquivo.RegistraErro(kSemUnidade, {row.Text("EXTRA")});
    const std::vector<MovimentoExtra>& movimentos = remessa.Compartilhado<ExtrasDoMes>().Movimentos();
    arquivo.Preve(movimentos.size());
    EscritorEXT(arquivo, movimentos).Escreve();
}

} // namespace sicom
