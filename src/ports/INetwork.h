// What the entry view uses of the Sub OP link and the UDP contact output.
#pragma once

#include "app/QsoData.h"

namespace qbx {

class INetwork {
 public:
  virtual ~INetwork() = default;
  virtual void SendSubOpCall() = 0;
  virtual void SendSubOpMy() = 0;
  virtual void SendSubOpUr() = 0;
  virtual void SendSubOpQso(const CQsoData& qso) = 0;
  virtual void SendContactInfo(const CQsoData& qso) = 0;
  virtual int IsSubOpClientOpen() = 0;
};

}  // namespace qbx
