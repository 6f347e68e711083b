// What every statement module is made with: where it runs and what its caller asks of it.
#pragma once

#include "statements/frame/contexto.h"

namespace statements {

class ModuloDoDemonstrativo {
public:
    ModuloDoDemonstrativo(const Ambiente& ambiente, Parametros parametros)
        : ambiente_(ambiente), parametros_(std::move(parametros)) {}

protected:
    Ambiente ambiente_;
    Parametros parametros_;
};

} // namespace statements
