// What the generators of both deliveries share: the books they read, the errors of the last run, the file they save.
#pragma once

#include "op_fr/entrega/acompanhamento.h"
#include "op_fr/entrega/xml_lrf.h"

class TDM;

namespace op_fr {

class Gerador {
public:
    // Those of the last run.
    const std::vector<Erro>& Erros() const { return erros_; }

protected:
    // The court's layouts are those of 2020: any other exercise is refused, naming the delivery by its `sigla`.
    Gerador(TDM& dm, const QString& sigla);
    ~Gerador() = default;

    // An earlier file is replaced only by a complete new one.
    void Salva(const std::vector<Anexo>& anexos, const QString& arquivo) const;

    TDM& dm_;
    std::vector<Erro> erros_;
};

} // namespace op_fr
