// Which rules of the public-sector chart of accounts apply to the client's state and exercise.
#pragma once

#include <QString>

class IPCASP {
public:
    virtual ~IPCASP() = default;

    // The standard chart, that of the national accounting manual (MCASP).
    virtual bool UtilizaPlanoPadrao() const = 0;
    // The revenue natures in force from 2018.
    virtual bool UtilizaRegras2018() const = 0;
    // Digit groups of a revenue code, 7 to 11.
    virtual int NiveisReceita() const = 0;
    // The state whose chart applies.
    virtual QString Get_UF_PLANO() const = 0;
};
