// A DApp that talks to the wallet as any page does: each request goes to the
// console as the request object encoded twice (a literal space would cut
// the line, so spaces go as \u0020), and each answer arrives as a call of
// window._<name> with the reply's JSON text. Every answer is echoed to the
// console as "reply:<name>:<json>" so the test can read what the page got.
(function () {
  'use strict';

  const replyNames = ['_getLangBridge', '_createWallet', '_restoreWallet', '_validateWallet',
                      '_walletConnectBridge', '_walletConnectBridge2', '_walletConnectBridge3',
                      '_walletConnectBridge4', '_walletSignBridge2', '_switchWalletBridge',
                      '_isSignValidBridge', '_isSignValid2Bridge', '_isSignValid3Bridge',
                      '_isSignValid4Bridge', '_callSendBridge'];
  const session = { address: '', sign: '' };
  const received = [];

  function ask(request) {
    console.log(JSON.stringify(JSON.stringify(request)).replace(/ /g, '\\u0020'));
  }

  function note(text) {
    const item = document.createElement('li');
    item.textContent = text;
    document.getElementById('replies').appendChild(item);
  }

  for (const name of replyNames) {
    window[name] = function (json) {
      received.push(name);
      const reply = JSON.parse(json);
      if (name === '_walletConnectBridge' && reply.flag === true) {
        session.address = reply.walletAddress;
        session.sign = reply.sign;
        document.getElementById('wallet').textContent = reply.walletName + ' ' + reply.walletAddress;
      }
      note(name + ' ' + (reply.flag === true ? 'ok' : 'refused'));
      console.log('reply:' + name + ':' + json);
    };
  }

  // One character of the sign changed: still Base64, no longer the sign.
  function tampered(sign) {
    const at = Math.floor(sign.length / 2);
    return sign.slice(0, at) + (sign[at] === 'A' ? 'B' : 'A') + sign.slice(at + 1);
  }

  window.bridgePage = {
    connect(project, args) {
      ask({ callBack: 'walletConnectBridge', website: 'Bridge DApp', project: project, args: args });
    },
    sign(project, args, address) {
      ask({ callBack: 'walletSignBridge2', project: project, walletAddress: address || session.address, args: args });
    },
    verify(project, args, tamper, address, sign) {
      const signData = sign || session.sign;
      ask({ callBack: 'isSignValidBridge', walletAddress: address || session.address, project: project, args: args,
            signData: tamper ? tampered(signData) : signData });
    },
    transfer(toAddress, amount, note, address) {
      ask({ callBack: 'callSendBridge', walletAddress: address || session.address, instanceId: 1,
            instanceName: 'TOVC', tokenId: 1, tokenName: 'TOVC', amount: amount, toAddress: toAddress,
            txContext: note });
    },
    // Scripts run in the order the wallet hands them over: once this line
    // is written, every answer handed over before it has been received.
    received() {
      console.log('received:' + received.join(','));
    }
  };
  console.log('page:ready');
})();
