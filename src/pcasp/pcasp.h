// The chart-of-accounts engine. The rest of the program knows it as IPCASP, through TDM::PCASP_OBJ.
#pragma once

#include "core/client.h"
#include "core/ipcasp.h"

#include <memory>

class TPCASP : public IPCASP {
public:
    static std::unique_ptr<IPCASP> Create(const DadosCliente& cliente);

    bool UtilizaPlanoPadrao() const override;
    bool UtilizaRegras2018() const override;
    int NiveisReceita() const override;
    QString Get_UF_PLANO() const override { return estado_; }

private:
    explicit TPCASP(const DadosCliente& cliente);

    QString estado_;
    int exercicio_;
    int nivelReceita_;
};
