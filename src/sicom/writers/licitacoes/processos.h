// The purchasing processes homologated in the month, loaded once for the eight bidding files, which are views of it:
// each process with its items, what its last session priced (the whole process, a lot or an item), its bidders and
// their certificates, the final proposals, the people who answered for it and the budget sheets that bear it.
#pragma once

#include "platform/values/currency.h"
#include "sicom/generation/campo.h"

#include <QDate>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace sicom {

class Arquivo;
class Remessa;

namespace licitacoes {

// Of a person or company, or the entity's own, which the committee's members and the opinions report.
struct Endereco {
    QString logradouro;
    QString bairro;
    QString cidade;
    QString uf;
    QString cep;
    QString telefone;
    QString email;

    // Street 50, district 20, city 20, state 2, postcode 8, telephone 12, e-mail 78.
    Campo Campos() const;
};

// A person or company of DESFOR.
struct Pessoa {
    int codif = 0;
    QString codtip; // '01' a company, '02' a person, anything else a foreigner.
    QString nome;
    QString nomeFantasia;
    QString documento; // INSMF, or the foreign document.
    QString insmf;
    QString inscricaoEstadual;
    Endereco endereco;
    QString cargo;

    bool EhPessoaFisica() const { return codtip == "02"; }
    // 2 for a company, 1 for a person, 3 for a foreigner.
    int TipoDocumento() const;
};

struct Certidao {
    QString numero;
    QDate emissao;
    QDate validade;
};

// Of the regularity certificates that a bidder showed in a session, the first of each kind by its code.
struct Certidoes {
    std::optional<Certidao> inss;
    std::optional<Certidao> fgts;
    std::optional<Certidao> trabalhista;

    bool Alguma() const { return inss || fgts || trabalhista; }
    // Number 20, dates, number 30, dates, number 15, dates.
    Campo Campos() const;
};

// A bidder present at a session.
struct Licitante {
    int sessao = 0;
    const Pessoa* pessoa = nullptr;
    Certidoes porDescricao;    // Told apart by the words INSS, FGTS and NEGATIVA in their descriptions.
    Certidoes porTipo;         // Told apart by the court's kind, '01', '02' and '03'.
    bool recorreu = false;     // The codes of its appeals add up to more than zero.
    bool perdeuOPrazo = false; // Its first appeal missed the deadline.
};

struct Socio {
    int empresa = 0; // The bidder.
    const Pessoa* pessoa = nullptr;
    int cargo = 0;
};

enum class Forma { Global, Lote, Item };

// An item of the process.
struct Item {
    int item = 0;
    std::optional<QString> lote;
    QString descricaoDoLote;
    QString produto;          // DISC1
    QString unidadeDoProduto; // UNID1
    QString unidadeDeMedida;  // The court's code, '01' when the product's unit has none.
    Currency valorCotado;     // VAMED1
    double quantidade = 0;
    QString regimeDeExecucao;
    QDate cotacao;              // Of the request item that it came from.
    QDate cotacaoDetalhada;     // Of the first request behind it, through its details.
    bool daEntidade = false;    // Charged to a cost centre of the process's entity.
    bool temUnidade = false;    // Its cost centre names a registered unit,
    std::optional<int> unidade; // whose court code this is.
};

// What the last session priced: the whole process, a lot or an item, with its items' estimates.
struct Cotado {
    Forma forma = Forma::Item;
    int itemp = 0;
    QString lote; // As stored; the files keep its digits.
    QString descricao;
    Currency valor;
    double quantidade = 1;
    QString unidadeDeMedida = "01";
    const Item* primeiro = nullptr; // The first of the items it stands for.
    bool daEntidade = false;        // Some of those items is charged to a cost centre of the entity.
};

// A bidder's last price for what a session priced.
struct Proposta {
    Forma forma = Forma::Item;
    int sessao = 0;
    const Licitante* licitante = nullptr;
    int itemp = 0;
    QString lote;
    QString descricao;
    Currency preco;
    Currency desconto;
    double quantidade = 1;
    QString unidadeDeMedida = "01";
    const Item* item = nullptr; // For a proposal on an item.
    bool vencedora = false;
    bool daEntidade = false; // For an item, its cost centre is the entity's; else some item it stands for is.
};

struct Responsavel {
    QString fase;
    int tipo = 0; // The number that the phase's name begins with.
    const Pessoa* pessoa = nullptr;
};

struct Membro {
    int comissao = 0;
    QString tipoDaComissao;
    QString portaria;
    QDate nomeacao;
    QDate inicio;
    QDate fim;
    QString nome;
    QString cpf;
    QString atribuicao;
    QString cargo;
    QString naturezaDoCargo;
    QString escolaridade;
};

struct Parecer {
    int sessao = 0;
    QString tipo;
    QDate data;
    QString responsavel;
    QString documento;
    QString tipoDoDocumento;
};

// The sheets that bear the requested items, summed by classification.
struct Dotacao {
    QString funcao;
    QString subfuncao;
    QString programa;
    QString projativ;
    QString elemento; // Six digits.
    QString desdobro;
    QString fonte;
    Currency valor;
};

struct Processo {
    int numlic = 0;
    QString modalidade; // CADLICITACAO.MODLIC
    QString numeroDaModalidade;
    bool chamadaPublicaDaCompra = false; // As the accounting module has it.
    int ano = 0;
    QString numero;
    bool registroDePreco = false;
    bool chamadaPublica = false;
    bool carona = false;
    bool obra = false;
    QString objeto;
    QString criterio; // DISCR7
    QString formaDePagamento;
    QString validadeDaAta; // DISCR10, a date as typed.
    QString artigoInciso;
    int prazo = 0;
    QString unidadeDoPrazo;
    QDate abertura; // DTENV
    QDate edital;   // DATAE
    QDate julgamento;
    QDate homologacao;
    QDate adjudicacao;
    QDate processoAdministrativo;
    QString processoDeAdesao;
    QString orgaoGerenciador;
    QDate ataDeRegistro;
    Value orgao; // The entity's court code.
    // Of the first item, by number, whose cost centre has a unit: any, or one of the entity's only.
    std::optional<int> unidade;
    std::optional<int> unidadeDaEntidade;
    bool temUnidadeDaEntidade = false;
    QDate publicacaoDoEdital;
    QDate primeiraPublicacao;
    QString veiculo;
    int ultimaSessao = 0;

    std::vector<Item> itens;
    std::vector<Cotado> cotados;       // By lot and item.
    std::vector<Licitante> licitantes; // Of every session, by session and bidder.
    std::vector<Proposta> propostas;   // By session, bidder, lot and item.
    std::vector<Responsavel> responsaveis;
    std::vector<Membro> membros;
    std::vector<Parecer> pareceres;
    std::vector<Dotacao> dotacoes;

    // Bidding proper, as against a waiver or a non-requirement.
    bool Licitado() const;
    // Bidding proper with some item charged to a cost centre of the entity's unit.
    bool LicitadoNaEntidade() const { return Licitado() && temUnidadeDaEntidade; }
    bool Direto() const;
    // A price registration of another body that the entity joined.
    bool Adesao() const;
    bool JulgadoGlobalmente() const;
    std::vector<const Licitante*> DaUltimaSessao() const;
    // Organ 2, unit 2, year 4, number 12.
    Campo Chave(std::optional<int> unidadeDaChave) const;
};

// Asked for with Remessa::Compartilhado.
class Processos {
public:
    explicit Processos(Remessa& remessa);

    // By NUMLIC.
    const std::vector<Processo>& Todos() const { return processos_; }
    // Those that a file writes, by NUMLIC, having told the file how many records it may expect of them.
    std::vector<const Processo*> Escolhe(Arquivo& arquivo, bool (Processo::*escolhido)() const,
                                         const std::function<std::size_t(const Processo&)>& registros) const;
    // The partners of a bidding company.
    std::vector<const Socio*> SociosDe(int codif) const;
    const Endereco& DaEntidade() const { return entidade_; }

private:
    std::map<int, Pessoa> pessoas_;
    std::vector<Processo> processos_;
    std::multimap<int, Socio> socios_;
    Endereco entidade_;
};

// Digits of a lot, the last four, zero-filled.
Campo Lote(const QString& lote);
// Its type 1 and its number 14.
Campo Documento(const Pessoa& pessoa);
// The date, else the empty date.
QDate Ou(QDate data, QDate outra);

} // namespace licitacoes
} // namespace sicom
