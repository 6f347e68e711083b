// What a delivery's run tells whoever is watching it.
#pragma once

#include <QString>

namespace op_fr {

enum class Situacao { NaoGerado, Gerando, ComErros, SemErros };

// A problem in the data. It does not stop the run.
struct Erro {
    int anexo;
    QString nomeDoAnexo;
    QString titulo;
    QString mensagem;
};

// Called on the working thread. An instance of this class itself listens to nothing.
class Acompanhamento {
public:
    virtual ~Acompanhamento() = default;

    // `empresa` is 0 for a consolidated annex.
    virtual void AtualizaStatus(int /*anexo*/, int /*empresa*/, Situacao) {}
    virtual void AtualizaRotulo(const QString& /*texto*/) {}
    virtual void ProgressoTotal(int /*total*/, int /*feitos*/) {}
    virtual void ProgressoParcial(int /*total*/, int /*feitos*/) {}
};

// Reports the partial progress of one loop, starting at zero.
class Contagem {
public:
    Contagem(Acompanhamento& acompanhamento, size_t total)
        : acompanhamento_(acompanhamento), total_(static_cast<int>(total)) {
        acompanhamento_.ProgressoParcial(total_, 0);
    }

    void Avanca() { acompanhamento_.ProgressoParcial(total_, ++feitos_); }

private:
    Acompanhamento& acompanhamento_;
    int total_;
    int feitos_ = 0;
};

} // namespace op_fr
