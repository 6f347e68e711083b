// The rules of a register whose rows the user inserts, alters and deletes one at a time: what it lists, what it checks
// and how it is saved. FormularioDeCadastro (core/ui/register_form.h) is its face.
#pragma once

#include "platform/base/error.h"
#include "platform/table/table_model.h"

class TDM;

// A failed check. The form shows the message and puts the focus on the field's control.
class CampoRecusado : public Error {
public:
    CampoRecusado(QString campo, const QString& mensagem) : Error(mensagem), campo_(std::move(campo)) {}

    const QString& Campo() const { return campo_; }

private:
    QString campo_;
};

// Throws CampoRecusado unless the condition holds.
void Exige(bool condicao, const QString& campo, const QString& mensagem);

// True unless the field is null or a blank text. A zero is a value.
bool Preenchido(const Row& linha, const QString& campo);

struct CampoObrigatorio {
    QString campo;
    QString mensagem;
};
// Refuses the first of them that is blank.
void ExigePreenchidos(const Row& linha, const std::vector<CampoObrigatorio>& campos);

// What a register says. An empty success text is not shown; an empty failure text leaves the refusal to the
// application's handler of database errors.
struct TextosDoCadastro {
    QString semRegistros = "Não há registros para Excluir!!!";
    QString semRegistrosParaAlterar = "Não há registros para Alterar!!!";
    QString pergunta = "Deseja realmente excluir o registro?";
    QString titulo = "Atenção";
    QString sucesso = "Registro Excluído com Sucesso!!!";
    QString gravado = "Registro gravado com Sucesso!!!";
    QString falhaAoGravar;
    QString falhaAoExcluir;
    QString incluir = "&Inserir";
    // When set, the window has one button of this caption beside "Confirmar": it closes the window while browsing
    // and, reading "Cancelar", drops the edit. Unset, "Cancelar" stands beside "Confirmar" and "Sair (Esc)" closes.
    QString fechar;
    // The messages of an empty list as warnings under `titulo`, rather than as information and as an error.
    bool avisaListaVazia = false;
    // For a register whose key the user types: a row whose key another stored row holds is refused with this text,
    // on the key's first field, before it is stored.
    QString chaveRepetida;
};

class Cadastro {
public:
    Cadastro(TDM& dm, SaveTarget destino, TextosDoCadastro textos = {});
    virtual ~Cadastro() = default;

    TDM& Dm() const { return dm_; }
    const TextosDoCadastro& Textos() const { return textos_; }
    TableModel& Linhas() { return linhas_; }
    // Reads the rows again, dropping what was not saved.
    void Recarrega() { linhas_.Reset(Consulta()); }

    // What a new row starts with.
    virtual NamedValues Novo() const { return {}; }
    // The checks, in their order. Throws CampoRecusado.
    virtual void Valida(const Row& linha) const = 0;
    // Valida and then, where the texts ask for it, the key's check. `alterada` is the row of Linhas() being altered;
    // none for a new one.
    void Confere(const Row& linha, std::optional<int> alterada) const;

    // Writes a row of Linhas() that passed the checks, reads the list again and gives the row as it was stored. A
    // refusal is shown, gives nothing and leaves the row pending.
    std::optional<Row> Grava(int linha);
    // Where a row that Grava gave stands in the list.
    std::optional<int> Localiza(const Row& gravada) const;
    // Asks first, and tells the outcome. True when the row is gone.
    bool Exclui(std::optional<int> linha);

protected:
    virtual Table Consulta() const = 0;

private:
    bool Aplica(const QString& falha);
    void MostraFalha(const QString& operacao, const Error& erro) const;

    TDM& dm_;
    SaveTarget destino_;
    TextosDoCadastro textos_;
    TableModel linhas_;
};
