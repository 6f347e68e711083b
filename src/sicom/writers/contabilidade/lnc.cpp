// LNC: the month's entries of the court's journal, each with its accounts' sums and the detail that ties a sum to
// the court file of the operation behind it.

#include "core/util/text.h"
#include "sicom/writers/contabilidade/detalhe_contabil.h"
#include "sicom/writers/contabilidade/tipos_de_unidade.h"
#include "sicom/writers/escritores.h"

#include <map>
#include <set>

namespace sicom {
namespace {

using namespace diario;

const Verificacao kTipoInvalido{"M.LNC.0000", "Detalhamento Contábil",
                                "Tipo de informação \"%2\" do lançamento %1 não é um número, e o lançamento foi "
                                "enviado sem detalhamento",
                                "Verifique os eventos contábeis para o lançamento %1"};

Verificacao Incompleto(const QString& tipo) {
    return {"M.LNC.00" + tipo, "Detalhamento Contábil", "Detalhamento Contábil (" + tipo + ") Incompleto",
            "Verifique os eventos contábeis para o lançamento %1"};
}

int TipoDoLancamento(std::optional<int> ie) {
    if (!ie || *ie < 0)
        return 0;
    return *ie <= 1 ? 1 : *ie < 30 ? 2 : 3;
}

// The sums of one account and one side under an entry's information type.
struct Soma {
    QString balco;
    int isf = 0;
    Currency debito;
    Currency credito;
    Campo detalhe;
    bool incompleto = false;
};

// Summed as the court sums them: by group, account, detail, indicator and the line's own key.
struct ChaveDaSoma {
    Value grupo;
    QString balco;
    QString detalhe;
    int isf;
    QString chaveTce;

    friend bool operator<(const ChaveDaSoma& a, const ChaveDaSoma& b) {
        return std::tie(a.grupo, a.balco, a.detalhe, a.isf, a.chaveTce) <
               std::tie(b.grupo, b.balco, b.detalhe, b.isf, b.chaveTce);
    }
};

struct DaInformacao {
    std::pair<QString, Value> primeiraUso; // The event and group of its first line.
    bool ehNumero = false;
    int tipo = 0;
    std::map<ChaveDaSoma, Soma> somas;
};

// One entry of the journal, summed as its lines come.
struct Lancamento {
    QString historico;
    std::set<std::pair<QDate, int>> cabecalhos; // Date and kind of entry.
    std::map<QString, DaInformacao> porInformacao;

    void Soma(const Linha& linha) {
        if (cabecalhos.empty() || linha.historico < historico)
            historico = linha.historico;
        cabecalhos.insert({linha.data, TipoDoLancamento(linha.ie)});
        // Lines of an account missing from the court's chart are left out of the sums.
        if (!linha.noPlano)
            return;
        const bool primeira = !porInformacao.contains(linha.informacao);
        DaInformacao& informacao = porInformacao[linha.informacao];
        const std::pair<QString, Value> uso{linha.evento, linha.grupo};
        if (primeira || uso < informacao.primeiraUso)
            informacao.primeiraUso = uso;
        informacao.ehNumero = EhTipo(linha.informacao, informacao.tipo);
        const Detalhe detalhe = informacao.ehNumero ? Detalha(informacao.tipo, linha) : Detalhe();
        sicom::Soma& soma =
            informacao.somas[{linha.grupo, linha.balco, detalhe.Chave().join(u'\x1f'), linha.isf, linha.chaveTce}];
        if (soma.balco.isNull())
            soma = {.balco = linha.balco,
                    .isf = linha.isf,
                    .detalhe = detalhe.Campo150(),
                    .incompleto = detalhe.Incompleto()};
        soma.debito += linha.debito;
        soma.credito += linha.credito;
    }

    static bool EhTipo(const QString& informacao, int& tipo) {
        bool ehNumero = false;
        tipo = informacao.trimmed().toInt(&ehNumero);
        return ehNumero;
    }

    // In the order of the events and groups that first use each information type.
    std::vector<std::pair<const QString*, const DaInformacao*>> Informacoes() const {
        std::vector<std::pair<const QString*, const DaInformacao*>> ordenadas;
        for (const auto& [informacao, da] : porInformacao)
            ordenadas.emplace_back(&informacao, &da);
        std::ranges::stable_sort(ordenadas, {}, [](const auto& par) { return par.second->primeiraUso; });
        return ordenadas;
    }
};

class EscritorLNC {
public:
    EscritorLNC(Arquivo& arquivo, QString tipoDeUnidade) : arquivo_(arquivo), unidade_(std::move(tipoDeUnidade)) {}

    void EscreveLancamento(const Value& controle, const Lancamento& lancamento) {
        // An entry spread over two dates or moments has always been sent as two, each with all of its sums.
        for (const auto& [data, tipo] : lancamento.cabecalhos) {
            arquivo_.EscreveLinha(10, {N(2, unidade_), N(13, controle), N(2, data.month()), DSBarra(data), N(1, tipo),
                                       DSBarra(data), S(1000, lancamento.historico)});
            for (const auto& [informacao, da] : lancamento.Informacoes())
                EscreveSomas(controle, *informacao, *da);
        }
    }

private:
    void EscreveSomas(const Value& controle, const QString& informacao, const DaInformacao& da) {
        if (!da.ehNumero)
            arquivo_.RegistraErro(kTipoInvalido, {controle.Text(), informacao});
        for (const auto& [chave, soma] : da.somas) {
            EscreveLado(controle, informacao, da.tipo, soma, "D", soma.debito);
            EscreveLado(controle, informacao, da.tipo, soma, "C", soma.credito);
        }
    }

    // The entry names the type with two digits, also where the books keep it with one.
    void EscreveLado(const Value& controle, const QString& informacao, int tipo, const Soma& soma, const char* natureza,
                     Currency valor) {
        if (!valor.Rounded().IsPositive())
            return;
        if (soma.incompleto)
            arquivo_.RegistraErro(Incompleto(StrZero(tipo, 2)), {controle.Text()});
        arquivo_.EscreveLinha(11, {N(2, unidade_), N(13, controle), ND(30, soma.balco), N(1, soma.isf), S(1, natureza),
                                   V(13, valor), N(2, informacao), soma.detalhe, Brancos(822)});
    }

    Arquivo& arquivo_;
    QString unidade_;
};

} // namespace

void GeraLNC(Remessa& remessa, Arquivo& arquivo) {
    const QString tipoDeUnidade = remessa.Compartilhado<TiposDeUnidade>().DosLancamentos();
    std::map<Value, Lancamento> lancamentos;
    LeLinhas(remessa, [&](const Linha& linha) { lancamentos[linha.controle].Soma(linha); });

    arquivo.Preve(lancamentos.size());
    EscritorLNC escritor(arquivo, tipoDeUnidade);
    for (const auto& [controle, lancamento] : lancamentos)
        escritor.EscreveLancamento(controle, lancamento);
}

} // namespace sicom
