#include "pcasp/pcasp.h"

#include <algorithm>

namespace {

constexpr int kPrimeiroAnoDoPlanoPadrao = 2013;

} // namespace

TPCASP::TPCASP(const DadosCliente& cliente)
    : estado_(cliente.estado.toUpper()), exercicio_(cliente.exercicio), nivelReceita_(cliente.nivelReceita) {}

std::unique_ptr<IPCASP> TPCASP::Create(const DadosCliente& cliente) {
    return std::unique_ptr<IPCASP>(new TPCASP(cliente));
}

bool TPCASP::UtilizaPlanoPadrao() const {
    return exercicio_ >= kPrimeiroAnoDoPlanoPadrao;
}

bool TPCASP::UtilizaRegras2018() const {
    return exercicio_ >= (estado_ == u"TO" ? 2019 : 2018);
}

int TPCASP::NiveisReceita() const {
    // The shortest code of the 2018 rules, 1112.01.1.1.00, already has eight groups.
    return std::clamp(nivelReceita_, UtilizaRegras2018() ? 8 : 7, 11);
}
